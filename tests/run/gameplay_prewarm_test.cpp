/*
 * Checks what is put into the pools ahead of a run, and that starting the run cancels this work
 * without an error. The tests give walkers a list of drops, run the prewarm to its end and count
 * the idle objects by kind. The menu variant picks the stage from the player's level progress.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "config/stage_database.h"
#include "core/pool/pool_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "drop_test_scene.h"
#include "engine/scene/transform.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "run/mobile_gameplay_prewarm.h"
#include "run_start_fixture.h"
#include "wave_test_scene.h"

namespace game::testing {
namespace {

// The wave scene with a drop template per currency, gold in three pieces a kill.
class GameplayPrewarmTest : public ::testing::Test {
protected:
    // PlayerData is static, so an account set by a test would otherwise outlive it.
    ~GameplayPrewarmTest() override { DataManager::PlayerData.reset(); }

    // Changes the shared walker config, so it has to be called before the prewarm reads it.
    void WalkersDrop(std::vector<EnemyEconomyDrop> economyDrops) const {
        scene.holder->GetEnemyConfig(kWalkerId)->EconomyDrops = std::move(economyDrops);
    }
    // The idle drops the pool holder made, by kind.
    std::map<EconomyType, int> IdleDrops() const {
        std::map<EconomyType, int> counts;
        engine::Transform* holder = drops.pool->transform();
        for (int i = 0; i < holder->childCount(); ++i) {
            // Counts inactive drops only, and skips children of the holder that are not drops.
            const auto* drop = holder->GetChild(i)->gameObject()->GetComponent<EconomyControl>();
            if (drop != nullptr && !drop->isActiveAndEnabled()) ++counts[drop->economyType];
        }
        return counts;
    }
    bool StepUntilDone(const engine::Task<void>& task) {
        return scene.host.StepUntil([&] { return task.IsCompleted(); }, 40);
    }

    WaveScene scene;
    DropTemplates drops{nlohmann::json{{"maxGoldVisualDropCount", 3}}};
};

TEST_F(GameplayPrewarmTest, DropsArePrewarmedUpTo16AKindAWaveAnd48InAll) {
    WalkersDrop({{.EconomyType = EconomyType::Sun, .Amount = 1, .DropChance = 0},
                 {.EconomyType = EconomyType::Gold, .Amount = 1, .DropChance = 100},
                 {.EconomyType = EconomyType::EXP, .Amount = 1, .DropChance = 100},
                 {.EconomyType = EconomyType::Gem, .Amount = 1, .DropChance = 5},
                 {.EconomyType = EconomyType::Ruby, .Amount = 1, .DropChance = 100}});
    // 30 walkers, gold in 3 pieces: 16 gold pieces, not 90.
    engine::Task<void> prewarm = MobileGameplayPrewarm::PrewarmAsync(
        std::make_shared<StageConfigSO>(Stage({Wave({Entry(30)})})), nullptr, {});
    ASSERT_TRUE(StepUntilDone(prewarm));
    // Sun can never drop, so it gets none. Gem gets the full 16 despite its chance of 5, as any
    // chance above zero counts here. Gold, EXP and Gem use up the 48, which leaves nothing for
    // Ruby, the last in the list.
    EXPECT_EQ(IdleDrops(), (std::map<EconomyType, int>{
                               {EconomyType::Gold, 16}, {EconomyType::EXP, 16}, {EconomyType::Gem, 16}}));
}

TEST_F(GameplayPrewarmTest, AFewEnemiesNeedOnlyTheirOwnDropsAWave) {
    WalkersDrop({{.EconomyType = EconomyType::Gold, .Amount = 1, .DropChance = 100},
                 {.EconomyType = EconomyType::Diamond, .Amount = 1, .DropChance = 100}});
    // The larger wave decides: 2 walkers × 3 gold pieces, then 4 walkers × 3.
    engine::Task<void> prewarm = MobileGameplayPrewarm::PrewarmAsync(
        std::make_shared<StageConfigSO>(Stage({Wave({Entry(2)}), Wave({Entry(1), Entry(3)})})), nullptr, {});
    ASSERT_TRUE(StepUntilDone(prewarm));
    // Entries within a wave add up, 1 + 3 = 4 walkers, but waves do not: gold needs 4 × 3 = 12,
    // not 6 + 12 = 18.
    EXPECT_EQ(IdleDrops(), (std::map<EconomyType, int>{{EconomyType::Gold, 12}, {EconomyType::Diamond, 4}}));
}

TEST_F(GameplayPrewarmTest, TheMenuPrewarmsTheStageOfTheLevelProgressAtLeastStageOne) {
    scene.holder->StageDatabase = std::make_shared<StageDatabaseSO>();
    for (int id : {1, 2}) {
        auto stage = std::make_shared<StageConfigSO>(Stage({Wave({Entry(id * 3)})}));
        stage->StageID = id;
        scene.holder->StageDatabase->Stages.push_back(stage);
    }
    // Progress 0 is raised to stage 1 with its 3 walkers. The second pass expects 6 and not 9, so
    // walkers already idle in the pool count towards the need.
    for (const auto& [progress, walkers] : {std::pair{0, 3}, std::pair{2, 6}}) {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->LevelProgress = progress;
        engine::Task<void> prewarm = scene.gameplay->PrewarmNextRunAsync();
        ASSERT_TRUE(StepUntilDone(prewarm));
        EXPECT_EQ(scene.pool->GetInactiveCount(scene.Template("Walker")), walkers) << progress;
    }
}

TEST_F(RunStartFixture, StartingARunCancelsTheMenuPrewarmQuietly) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    // Going back to the menu yields a live token again, which the second start then has to cancel.
    gameplay->ChangeState(GameplayState::MainMenu);
    const engine::CancellationToken menuPrewarm = gameplay->PrewarmCancellationToken();
    engine::UnhandledTaskErrors::Clear();
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    EXPECT_TRUE(menuPrewarm.IsCancellationRequested());
    // Gives the cancelled prewarm a few frames to unwind. Its cancellation must not be reported as
    // an unhandled error.
    host.Step(3);
    EXPECT_TRUE(engine::UnhandledTaskErrors::IsEmpty());
    EXPECT_TRUE(gameplay->PrewarmCancellationToken().IsCancellationRequested()) << "outside MainMenu";
}

}  // namespace
}  // namespace game::testing
