/*
 * Starts the game once so that it writes a real save, then decodes that file, raises its main-menu
 * upgrades and writes it back in place. Each failing step returns at once with its own message, so
 * a caller takes an empty string as success.
 */
#include "strong_hero_folder.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/ostiv_job.h"

namespace game::testing {

std::string PrepareStrongHeroFolder(const std::filesystem::path& dataDir) {
    const JobRun start = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(), "--seed 7", 1);
    if (start.exitCode != 0) return "the first start failed:\n" + start.output;
    const std::filesystem::path file = dataDir / LocalDatabaseManager::kMainFileName;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodeResult<PlayerData> decoded =
        DecodePlayerData(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded.Ok() || !decoded.record) return "the new player's save does not decode";
    PlayerData& record = *decoded.record;
    // The upgrade block is optional in a decoded save. It is created when absent, and an existing
    // one keeps its other fields.
    if (!record.MainMenuUpgradeData) record.MainMenuUpgradeData.emplace();
    record.MainMenuUpgradeData->IsUnlocked = true;
    record.MainMenuUpgradeData->MaxHpLevel = kStrongMaxHpLevel;
    record.MainMenuUpgradeData->PowerUpLevel = kStrongPowerUpLevel;
    const std::vector<uint8_t> upgraded = EncodePlayerData(record);
    // Truncating drops the old bytes, so a longer earlier save leaves no tail behind the new one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(upgraded.data()), static_cast<std::streamsize>(upgraded.size()));
    return out ? std::string() : "the upgraded save could not be written";
}

}  // namespace game::testing
