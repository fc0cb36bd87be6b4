/*
 * Tests how a stage and wave select a stat upgrade table. Each scenario covers a range from a
 * start to an end position, and the config returns the table of the first scenario that covers the
 * position and has one, or null when none does. Positions are ordered by stage first and wave
 * second, through a packed 64-bit number. Loading reads the scenarios from JSON and then attaches
 * the tables they name, which the last two tests check with temporary files and with the shipped
 * content.
 */
#include "roguelike/stat_upgrade_scenario_config_so.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/log.h"
#include "engine/test_host.h"

namespace game {
namespace {

// The braces fill the scenario by position, so reordering its fields would silently swap stages
// and waves. The name stays blank because the table is handed over directly.
std::shared_ptr<StatUpgradeDatabaseScenario> Scenario(int startStage, int startWave, int endStage,
                                                      int endWave,
                                                      std::shared_ptr<StatUpgradeDatabaseSO> table) {
    auto scenario = std::make_shared<StatUpgradeDatabaseScenario>();
    *scenario = {startStage, startWave, endStage, endWave, "", std::move(table)};
    return scenario;
}

TEST(StatUpgradeScenarioTest, ARangeCoversItsEndsAndEveryWaveOfTheStagesBetween) {
    // Dereferencing copies the scenario out of the temporary pointer, so it stays valid after this
    // statement.
    const StatUpgradeDatabaseScenario scenario = *Scenario(2, 10, 3, 2, nullptr);
    struct Row {
        int stage;
        int wave;
        bool covered;
    };
    // Wave 57 of stage 2 is inside because the end wave 2 applies only to stage 3. Likewise, wave
    // 100 of stage 1 is outside, since the lower stage outweighs any wave.
    for (const Row& row : {Row{2, 10, true}, Row{2, 57, true}, Row{3, 1, true}, Row{3, 2, true},
                           Row{2, 9, false}, Row{3, 3, false}, Row{1, 100, false}, Row{4, 0, false}})
        EXPECT_EQ(scenario.Contains(row.stage, row.wave), row.covered) << row.stage << ", " << row.wave;
    EXPECT_LT(StatUpgradeDatabaseScenario::Pack(2, 10), StatUpgradeDatabaseScenario::Pack(3, 2));
    // As unsigned, wave -1 becomes the largest 32-bit value. It fills the low half without
    // borrowing from the stage above, so the result stays below stage 3.
    EXPECT_LT(StatUpgradeDatabaseScenario::Pack(2, -1), StatUpgradeDatabaseScenario::Pack(3, 0))
        << "the wave counts as unsigned";
    EXPECT_EQ(StatUpgradeDatabaseScenario::Pack(1, 5), (int64_t{1} << 32) + 5);
}

TEST(StatUpgradeScenarioTest, TheFirstCoveringScenarioWithATableWins) {
    const auto early = std::make_shared<StatUpgradeDatabaseSO>();
    const auto broad = std::make_shared<StatUpgradeDatabaseSO>();
    StatUpgradeScenarioConfigSO config;
    // The null entry and the scenario without a table come first, and the latter covers all but
    // the last position queried, so neither may end the search. Position (2, 3) lies in both
    // remaining ranges and takes the earlier one; (3, 1) is past (2, 5) and falls to the broad
    // one.
    config.scenarios = {nullptr, Scenario(1, 1, 9, 9, nullptr), Scenario(1, 1, 2, 5, early),
                        Scenario(1, 1, 5, 5, broad)};
    EXPECT_EQ(config.Resolve(2, 3), early);
    EXPECT_EQ(config.Resolve(3, 1), broad);
    EXPECT_EQ(config.Resolve(6, 1), nullptr);
}

TEST(StatUpgradeScenarioTest, LoadResolvesEachNamedTableOnceAndSkipsAMissingOne) {
    engine::TestHost host;
    const std::filesystem::path folder = host.dataFolder();
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before Load reads it.
    std::ofstream(folder / "Early.json") << R"({"statUpgradeConfigs": [{"statUpgradeInfo": {"Value": 3}}]})";
    std::ofstream(folder / "Scenarios.json") << R"({"scenarios": [
        {"StartStage": 1, "StartWave": 1, "EndStage": 1, "EndWave": 3, "Database": "Early"},
        {"StartStage": 1, "StartWave": 4, "EndStage": 2, "EndWave": 1, "Database": "Early"},
        {"StartStage": 1, "StartWave": 1, "EndStage": 5, "EndWave": 9, "Database": "Absent"}]})";
    // Capture has to start before Load, which is where the missing table is reported.
    engine::LogCapture log;
    const auto config = StatUpgradeScenarioConfigSO::Load(folder, "Scenarios");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Scenarios().size(), 3u);
    EXPECT_NE(config->Scenarios()[0]->Database, nullptr);
    // Equal pointers show that both scenarios share one table object, not two copies with the same
    // content.
    EXPECT_EQ(config->Scenarios()[0]->Database, config->Scenarios()[1]->Database) << "loaded once";
    EXPECT_EQ(config->Scenarios()[2]->Database, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Absent\""));
    EXPECT_EQ(config->Resolve(3, 1), nullptr) << "the scenario without a table is skipped";
    // Stage 2, wave 1 is the inclusive end of the second scenario, and the shared table lets the
    // first one's pointer stand for it.
    EXPECT_EQ(config->Resolve(2, 1), config->Scenarios()[0]->Database);
    EXPECT_FALSE(StatUpgradeScenarioConfigSO::Load(folder, "Missing"));
}

TEST(StatUpgradeScenarioTest, TheShippedScenariosGiveTheEarlyCampaignItsOwnTable) {
    const auto config = StatUpgradeScenarioConfigSO::Load(OSTIV_CONTENT_DIR, "StatUpgradeScenarioConfig");
    ASSERT_TRUE(config);
    const std::shared_ptr<StatUpgradeDatabaseSO> early = config->Resolve(1, 1);
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->GetAllUpgradeInfos().empty());
    EXPECT_EQ(config->Resolve(3, 5), early);
    // Null is a valid answer here and tells the caller that no scenario applies.
    EXPECT_EQ(config->Resolve(4, 1), nullptr) << "later stages use the default table";
    const StatUpgradeDatabaseSO defaults;
    EXPECT_EQ(early->levelUpVfxDuration, defaults.levelUpVfxDuration);
}

}  // namespace
}  // namespace game
