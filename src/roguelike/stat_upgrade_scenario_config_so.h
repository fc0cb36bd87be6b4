#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "roguelike/stat_upgrade_database_so.h"

namespace game {

// The stat table that applies from one (stage, wave) to another, both included.
struct StatUpgradeDatabaseScenario {
    int StartStage = 1;
    int StartWave = 1;
    int EndStage = 1;
    int EndWave = 1;
    // The content file of the table ("<name>.json"), resolved into Database when the scenarios load.
    std::string DatabaseName;
    std::shared_ptr<StatUpgradeDatabaseSO> Database;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StartStage", self.StartStage);
        v.Member("StartWave", self.StartWave);
        v.Member("EndStage", self.EndStage);
        v.Member("EndWave", self.EndWave);
        v.Member("Database", self.DatabaseName);
    }

    // stage × 2^32 + the wave read as an unsigned 32-bit number: pairs compare as stage, then wave.
    static int64_t Pack(int stage, int wave);
    bool Contains(int stage, int wave) const;
};

// The stat tables by stage and wave range. Read-only content. Main thread only.
class StatUpgradeScenarioConfigSO {
public:
    std::vector<std::shared_ptr<StatUpgradeDatabaseScenario>> scenarios;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("scenarios", self.scenarios);
    }

    const std::vector<std::shared_ptr<StatUpgradeDatabaseScenario>>& Scenarios() const { return scenarios; }

    // The table of the first scenario with one that covers (stage, wave); none when no scenario does.
    std::shared_ptr<StatUpgradeDatabaseSO> Resolve(int stage, int wave) const;

    // Loads "<folder>/<name>.json" and each table its scenarios name from the same folder (a table named
    // twice is loaded once). None (logged) when the file is missing or unfit; a scenario whose table is
    // missing or unfit keeps none (logged) and is skipped by Resolve.
    static std::shared_ptr<StatUpgradeScenarioConfigSO> Load(const std::filesystem::path& folder,
                                                             const std::string& name);
};

}  // namespace game
