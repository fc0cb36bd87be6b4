/*
 * Checks how progression milestones relate to stages: how many kills lead to a milestone's target
 * wave, and which milestones a save gets back for stages already completed. The helpers build
 * small stage lists and milestones. The fixture puts them in a config holder beside a fresh player
 * save, and DataManager's repair reads both, so the tests steer it by changing the holder or the
 * save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Stage s has waves "s-1" and "s-2" of s enemies each, plus a negative and a missing entry.
WayEnemy Spawning(int count) {
    WayEnemy entry;
    entry.EnemyCount = count;
    return entry;
}

std::shared_ptr<StageDatabaseSO> ThreeWaveStages(int count) {
    auto database = std::make_shared<StageDatabaseSO>();
    // Stages are added from the highest id to the lowest, so code that took list order for stage
    // order would give wrong counts.
    for (int s = count; s >= 1; --s) {
        auto stage = std::make_shared<StageConfigSO>();
        stage->StageID = s;
        for (int w = 1; w <= 2; ++w) {
            StageEnemyConfig wave;
            wave.WaveID = std::to_string(s) + "-" + std::to_string(w);
            // The -4 and the missing entry must add nothing to a kill count, so the wave is worth
            // s kills.
            wave.WayEnemies = {Spawning(s), Spawning(-4), std::nullopt};
            stage->StageEnemyConfigs.push_back(wave);
        }
        database->Stages.push_back(stage);
    }
    return database;
}

std::shared_ptr<ProgressionMilestoneConfig> Milestone(int id, int stage,
                                                      std::shared_ptr<ProgressionUnlockTargetBase> target,
                                                      std::string waveId = "") {
    auto milestone = std::make_shared<ProgressionMilestoneConfig>();
    milestone->MilestoneId = id;
    milestone->TargetStageId = stage;
    milestone->TargetWaveId = std::move(waveId);
    // Read before the move on the next line, which empties target. A null target leaves
    // UnlockTargetType at its default.
    if (target) milestone->UnlockTargetType = target->TargetType();
    milestone->unlockTarget = std::move(target);
    return milestone;
}

std::shared_ptr<ProgressionUnlockTargetBase> LayerTarget(LayerType layer) {
    auto target = std::make_shared<LayerProgressionUnlockConfig>();
    target->TargetLayerType = layer;
    return target;
}

TEST(ProgressionTargetKillsTest, CountsEveryEarlierEnemyUpToTheTargetWave) {
    auto stages = ThreeWaveStages(3);
    struct Case {
        int stage;
        int waveNumber;
        const char* waveId;
        std::optional<int32_t> kills;
    };
    // The count takes in all waves before the target and the target wave itself. Stage 3, wave 1
    // gives 1 + 1 + 2 + 2 + 3 = 9. With no wave number and an empty or blank id, the first wave is
    // meant, so stage 2 gives 1 + 1 + 2 = 4. An unknown stage, wave number or wave id gives no
    // count.
    const Case cases[] = {
        {1, 0, "", 1},
        {1, 2, "", 2},
        {3, 1, "", 9},
        {3, 0, "3-2", 12},
        {2, 0, "2-2", 1 + 1 + 2 + 2},
        {2, 0, " ", 1 + 1 + 2},
        {2, 3, "", std::nullopt},
        {2, 0, "9-9", std::nullopt},
        {4, 1, "", std::nullopt},
        {0, 1, "", std::nullopt},
    };
    for (const Case& c : cases) {
        ProgressionMilestoneConfig milestone;
        milestone.TargetStageId = c.stage;
        milestone.TargetWaveNumber = c.waveNumber;
        milestone.TargetWaveId = c.waveId;
        EXPECT_EQ(ProgressionBarConfigSO::TryGetTargetEnemyKills(&milestone, stages.get()), c.kills)
            << c.stage << " " << c.waveNumber << " " << c.waveId;
    }
    EXPECT_EQ(ProgressionBarConfigSO::TryGetTargetEnemyKills(nullptr, stages.get()), std::nullopt);
}

// LevelDisplay 5 means stage 5 is being played and stages 1 to 4 are complete. The host is a
// member, so it exists before the constructor body creates the config object.
class CompletedStageRepairTest : public ::testing::Test {
protected:
    CompletedStageRepairTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->StageDatabase = ThreeWaveStages(5);
        holder_->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
        // PlayerData is static, so replacing it here keeps one test's unlocks out of the next.
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->LevelDisplay = 5;
    }

    engine::TestHost host_;
    ConfigHolder* holder_;
};

TEST_F(CompletedStageRepairTest, RecordsTheMilestonesOfCompletedStagesOnce) {
    // Ids 1, 2 and 7 are the ones expected. Milestone 7 targets the game speed, so its id is
    // recorded but it adds no layer.
    holder_->ProgressionBarConfigSO->Milestones = std::vector<std::shared_ptr<ProgressionMilestoneConfig>>{
        Milestone(1, 1, LayerTarget(LayerType::ShopLayer)),
        nullptr,
        Milestone(2, 4, LayerTarget(LayerType::PetLayer)),
        Milestone(3, 5, LayerTarget(LayerType::HeroLayer)),                  // the stage being played
        Milestone(4, 2, LayerTarget(LayerType::None)),                       // invalid target
        Milestone(5, 2, nullptr),                                            // no target
        Milestone(0, 2, LayerTarget(LayerType::GemLayer)),                   // no id
        Milestone(6, 3, LayerTarget(LayerType::RubyLayer), "no-such-wave"),  // target not reachable
        Milestone(7, 3, std::make_shared<GameSpeedProgressionUnlockConfig>()),
    };
    // Both lists are removed, not just emptied, so the repair has to create them before it can
    // record anything.
    DataManager::PlayerData->UnlockedProgressionMilestoneIds.reset();
    DataManager::PlayerData->UnlockedProgressionLayers.reset();

    EXPECT_TRUE(DataManager::RepairCompletedStageFeatureUnlocks(false));
    EXPECT_EQ(*DataManager::PlayerData->UnlockedProgressionMilestoneIds, (std::vector<int32_t>{1, 2, 7}));
    EXPECT_EQ(*DataManager::PlayerData->UnlockedProgressionLayers,
              (std::vector{LayerType::ShopLayer, LayerType::PetLayer}));
    // The result tells whether the save changed. Everything is recorded by now, so a second run
    // reports false.
    EXPECT_FALSE(DataManager::RepairCompletedStageFeatureUnlocks(false));

    // A layer dropped from the save is recorded again under an id already held.
    DataManager::PlayerData->UnlockedProgressionLayers->pop_back();
    EXPECT_TRUE(DataManager::RepairCompletedStageFeatureUnlocks(false));
    EXPECT_EQ(DataManager::PlayerData->UnlockedProgressionLayers->back(), LayerType::PetLayer);
}

// Setting up the holder's lookups is enough to start the repair, with no direct call. Milestone 2
// belongs to stage 5, still being played, and stays out.
TEST_F(CompletedStageRepairTest, InitializingTheHoldersLookupsRunsTheRepair) {
    holder_->ProgressionBarConfigSO->Milestones =
        std::vector{Milestone(1, 1, LayerTarget(LayerType::ShopLayer)),
                    Milestone(2, 5, LayerTarget(LayerType::PetLayer))};
    DataManager::PlayerData->UnlockedProgressionMilestoneIds.reset();
    DataManager::PlayerData->UnlockedProgressionLayers.reset();
    holder_->InitializeDictionaries();
    ASSERT_TRUE(DataManager::PlayerData->UnlockedProgressionMilestoneIds.has_value());
    EXPECT_EQ(*DataManager::PlayerData->UnlockedProgressionMilestoneIds, std::vector<int32_t>{1});
    EXPECT_EQ(*DataManager::PlayerData->UnlockedProgressionLayers, std::vector{LayerType::ShopLayer});
}

TEST_F(CompletedStageRepairTest, NothingIsRecordedWithoutACompletedStageOrConfiguration) {
    holder_->ProgressionBarConfigSO->Milestones =
        std::vector{Milestone(1, 1, LayerTarget(LayerType::PetLayer))};
    // With stage 1 being played no stage is complete, so even a milestone of stage 1 is not due.
    DataManager::PlayerData->LevelDisplay = 1;
    EXPECT_FALSE(DataManager::RepairCompletedStageFeatureUnlocks(false));

    DataManager::PlayerData->LevelDisplay = 5;
    holder_->StageDatabase.reset();
    EXPECT_FALSE(DataManager::RepairCompletedStageFeatureUnlocks(false));

    // The stages are put back so that the missing milestone list is the only reason left for
    // recording nothing.
    holder_->StageDatabase = ThreeWaveStages(5);
    holder_->ProgressionBarConfigSO->Milestones.reset();
    EXPECT_FALSE(DataManager::RepairCompletedStageFeatureUnlocks(false));
    EXPECT_TRUE(DataManager::PlayerData->UnlockedProgressionMilestoneIds->empty());
}

}  // namespace
}  // namespace game
