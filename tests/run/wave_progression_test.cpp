#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

// What the run looked like as each wave started.
struct WaveStart {
    int number;
    bool previousCompleted;
    int alive;
};

class WaveProgressionTest : public ::testing::Test {
protected:
    WaveProgressionTest() {
        GameplayManager::OnWaveStarted += MulticastDelegate<int>::Handler::Closure([this](int number) {
            const GameplayManager::WaveList& waves = scene.gameplay->Waves();
            const bool previousCompleted = number < 2 || waves[static_cast<size_t>(number - 2)]->IsCompleted;
            started.push_back({number, previousCompleted, scene.registry->EnemyRemain});
        });
    }
    ~WaveProgressionTest() override { GameplayManager::OnWaveStarted.Clear(); }

    WaveScene scene;
    std::vector<WaveStart> started;
};

struct RemainCase {
    int enemyCountRemain;
    int killsToComplete;
};

class WaveCompletionTest : public WaveProgressionTest, public ::testing::WithParamInterface<RemainCase> {};

// Five enemies, one a frame; the wave completes only once the live enemies fit its EnemyCountRemain
// (negative as 0), and the next wave starts in that same frame, never before.
TEST_P(WaveCompletionTest, NextWaveStartsOnceTheLiveEnemiesFitTheRemainder) {
    const RemainCase param = GetParam();
    scene.EnterRun(Stage({Wave({Entry(5)}, param.enemyCountRemain), Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(8);
    ASSERT_EQ(scene.registry->EnemyRemain, 5);
    ASSERT_EQ(started.size(), 1u);

    scene.Kill(param.killsToComplete - 1);
    scene.host.Step(4);
    EXPECT_EQ(started.size(), 1u) << "the second wave started with too many enemies alive";
    EXPECT_FALSE(scene.gameplay->Waves()[0]->IsCompleted);

    scene.Kill(1);
    scene.host.Step(1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(started[1].previousCompleted);
    EXPECT_EQ(started[1].alive, 5 - param.killsToComplete);
    EXPECT_FALSE(scene.gameplay->Waves()[0]->IsActive);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
}

INSTANTIATE_TEST_SUITE_P(Remainders, WaveCompletionTest,
                         ::testing::Values(RemainCase{3, 2}, RemainCase{0, 5}, RemainCase{-1, 5}),
                         [](const auto& param) {
                             const int remain = param.param.enemyCountRemain;
                             return remain < 0 ? "Negative"
                                               : std::string("Remain").append(std::to_string(remain));
                         });

// Three waves one after another; each starts after the one before completed, and the run ends when the
// last completes with no enemy alive. The wave queries then point at the last wave.
TEST_F(WaveProgressionTest, WavesRunInOrderAndTheLastEndsTheRun) {
    scene.EnterRun(Stage({Wave({Entry(2)}, 1), Wave({Entry(1), Entry(1)}), Wave({Entry(1)})}));
    EXPECT_EQ(scene.gameplay->CurrentActiveWaveIndex(), 0);
    EXPECT_EQ(scene.gameplay->GetCurrentCombatWaveIndex(), 0);
    scene.gameplay->ActivateNextWave();
    scene.gameplay->ActivateNextWave();
    EXPECT_EQ(scene.gameplay->NextWaveIndex(), 1) << "a second wave started beside the first";

    for (int frame = 0; frame < 40 && scene.gameplay->CurrentState() == GameplayState::Loop; ++frame) {
        scene.host.Step(1);
        scene.Kill(1);
    }
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
    ASSERT_EQ(started.size(), 3u);
    for (const WaveStart& start : started) EXPECT_TRUE(start.previousCompleted) << start.number;
    EXPECT_EQ(scene.modeLog.back(), "mode:OnRunFinished win");
    EXPECT_EQ(scene.gameplay->CurrentActiveWaveIndex(), 2);
    EXPECT_EQ(scene.gameplay->GetCurrentCombatWaveIndex(), scene.gameplay->NextWaveIndex() - 1);
    EXPECT_EQ(scene.gameplay->GetCurrentCombatWaveIndex(), 2);
}

// A wave without configuration spawns nothing, raises no start and completes, so the run goes on to the
// next wave and ends; a stage of such waves alone ends too.
TEST_F(WaveProgressionTest, WaveWithoutConfigurationCompletesWithoutBlocking) {
    scene.EnterRun(Stage({std::nullopt, Wave({Entry(1)}), std::nullopt}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].number, 2);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsCompleted);
    scene.Kill(1);
    scene.host.Step(2);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
}

TEST_F(WaveProgressionTest, StageOfUnconfiguredWavesEnds) {
    scene.EnterRun(Stage({std::nullopt}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(1);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
}

// Waves complete while the run is in Loop only, and a run without waves never ends by the rules.
TEST_F(WaveProgressionTest, RunWithoutWavesNeverEndsByTheRules) {
    scene.EnterRun(Stage({}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(4);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(scene.gameplay->CurrentActiveWaveIndex(), -1);
    EXPECT_EQ(scene.gameplay->WaveCount(), 0);
}

// The boss test holds the stage's waves and the rule that ends the run; the bot test ends once its
// entries are spawned and no enemy is left, leaving the waves alone.
TEST_F(WaveProgressionTest, TestModesHoldTheStageWaves) {
    scene.EnterRun(Stage({Wave({Entry(1)}), Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    WaveScene::Kill(1);
    scene.gameplay->IsBossTestMode = true;
    scene.host.Step(3);
    EXPECT_FALSE(scene.gameplay->Waves()[0]->IsCompleted);
    scene.gameplay->IsBossTestMode = false;
    scene.gameplay->IsBotTestMode = true;
    scene.host.Step(1);
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    EXPECT_FALSE(scene.gameplay->Waves()[0]->IsCompleted);
    scene.host.Step(1);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsCompleted);
    EXPECT_EQ(started.size(), 2u);

    scene.gameplay->MarkStageWavesCompleted();
    EXPECT_EQ(scene.gameplay->NextWaveIndex(), 2);
    scene.gameplay->IsBossTestMode = true;
    WaveScene::Kill(1);
    scene.host.Step(1);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop) << "the boss test ended by the wave rule";
}

TEST(WaveQueries, WaveCountFallsBackToTheChosenStage) {
    engine::TestHost host;
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    EXPECT_EQ(gameplay->WaveCount(), 0);
    GameplayManager::CurrentStageConfig =
        std::make_shared<StageConfigSO>(Stage({Wave({Entry(1)}), std::nullopt}));
    EXPECT_EQ(gameplay->WaveCount(), 2);
    EXPECT_EQ(gameplay->CurrentActiveWaveIndex(), -1);
    EXPECT_FLOAT_EQ(gameplay->EnemyAttackDistance(), 1.5f);
    GameplayManager::CurrentStageConfig.reset();
}

// Negative counts would lower the planned total below what spawns.
TEST(WaveQueries, PlannedEnemiesCountEveryEntryOfEveryWave) {
    StageEnemyConfig withGap = Wave({Entry(3), Entry(-4), Entry(0)});
    withGap.WayEnemies.emplace_back(std::nullopt);
    const StageConfigSO stage = Stage({Wave({Entry(2), Entry(5)}), std::nullopt, withGap});
    EXPECT_EQ(GameplayManager::CountPlannedEnemies(&stage), 10);
    EXPECT_EQ(GameplayManager::CountPlannedEnemies(nullptr), 0);
}

}  // namespace
}  // namespace game
