#pragma once

#include <filesystem>
#include <string>

namespace game::testing {

// The main-menu upgrades a player brings to the boss stages: enough health to take a boss's blows a while
// and enough power to cut through a boss stage's waves.
inline constexpr int kStrongMaxHpLevel = 70;
inline constexpr int kStrongPowerUpLevel = 400;

// Makes `dataDir` a data folder whose player owns those upgrades: a first short start of the game writes
// a new player's save, and the levels are written into it. Empty when done, else what failed.
std::string PrepareStrongHeroFolder(const std::filesystem::path& dataDir);

}  // namespace game::testing
