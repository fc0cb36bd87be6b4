/*
 * Picks the stat upgrade table for a stage and wave and loads the tables from content files. Load
 * fills each scenario's Database from its DatabaseName, and Resolve then walks the list in order,
 * so the earlier scenario wins where ranges overlap.
 */
#include "roguelike/stat_upgrade_scenario_config_so.h"

#include <map>

#include "config/content_object.h"
#include "engine/platform/log.h"

namespace game {

int64_t StatUpgradeDatabaseScenario::Pack(int stage, int wave) {
    constexpr int64_t kStageUnit = int64_t{1} << 32;
    // Stage 2, wave 3 gives 8589934595. The unsigned cast keeps a negative wave from lowering the
    // stage part: -1 reads as 4294967295, the highest wave of its stage.
    return int64_t{stage} * kStageUnit + int64_t{static_cast<uint32_t>(wave)};
}

bool StatUpgradeDatabaseScenario::Contains(int stage, int wave) const {
    const int64_t packed = Pack(stage, wave);
    // From (1, 5) to (3, 2), stage 2 matches with any wave, while (3, 3) lies outside.
    return Pack(StartStage, StartWave) <= packed && packed <= Pack(EndStage, EndWave);
}

std::shared_ptr<StatUpgradeDatabaseSO> StatUpgradeScenarioConfigSO::Resolve(int stage, int wave) const {
    for (const std::shared_ptr<StatUpgradeDatabaseScenario>& scenario : scenarios) {
        if (!scenario || !scenario->Database) continue;
        if (scenario->Contains(stage, wave)) return scenario->Database;
    }
    return nullptr;
}

std::shared_ptr<StatUpgradeScenarioConfigSO> StatUpgradeScenarioConfigSO::Load(
    const std::filesystem::path& folder, const std::string& name) {
    std::shared_ptr<StatUpgradeScenarioConfigSO> config =
        LoadContentObject<StatUpgradeScenarioConfigSO>(folder, name);
    if (!config) return nullptr;
    std::map<std::string, std::shared_ptr<StatUpgradeDatabaseSO>> tables;
    for (const std::shared_ptr<StatUpgradeDatabaseScenario>& scenario : config->scenarios) {
        if (!scenario) continue;
        // A new name enters the map as null and stays null if its load fails, so a bad table is
        // tried once but logged for each scenario naming it.
        const auto [found, added] = tables.try_emplace(scenario->DatabaseName);
        if (added && !scenario->DatabaseName.empty())
            found->second = LoadContentObject<StatUpgradeDatabaseSO>(folder, scenario->DatabaseName);
        scenario->Database = found->second;
        if (!scenario->Database)
            engine::Log::Error(name + ": the scenario from stage " + std::to_string(scenario->StartStage) +
                               " has no usable table \"" + scenario->DatabaseName + "\"; it is skipped");
    }
    return config;
}

}  // namespace game
