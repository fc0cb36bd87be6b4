#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One spawn entry of a wave.
struct WayEnemy {
    int32_t EnemyCount = 0;
};

// One wave of a stage; its entries start together.
struct StageEnemyConfig {
    std::string WaveID;
    std::vector<std::optional<WayEnemy>> WayEnemies;
};

// One campaign stage with its waves in the order they run.
struct StageConfigSO {
    int32_t StageID = 0;
    std::vector<std::optional<StageEnemyConfig>> StageEnemyConfigs;
};

}  // namespace game
