#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

struct DelayCase {
    const char* name;
    float timeMulti;
    int loopFrames;  // quarter-second frames in Loop before the first enemy
    int pausedFrames;
};

class WaveDelayTest : public ::testing::TestWithParam<DelayCase> {};

// A 2 s wave delay counts gameplay seconds: 8 frames at ×1, 4 (one real second) at ×2, and frames in
// Pause do not count.
TEST_P(WaveDelayTest, DelayCountsGameplaySecondsInLoopOnly) {
    const DelayCase param = GetParam();
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(1)}, 0, 2.0f)}));
    scene.gameplay->SetTimeMulti(param.timeMulti);
    scene.gameplay->ActivateNextWave();
    scene.host.Step(1);
    if (param.pausedFrames > 0) {
        ASSERT_TRUE(scene.gameplay->PauseGameplay());
        scene.host.Step(param.pausedFrames);
        ASSERT_TRUE(scene.gameplay->ResumeGameplay());
    }
    scene.host.Step(param.loopFrames - 2);
    EXPECT_EQ(scene.registry->EnemyRemain, 0) << "spawned before the delay ended";
    scene.host.Step(1);
    EXPECT_EQ(scene.registry->EnemyRemain, 1);
    EXPECT_EQ(WaveScene::LiveEnemies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, WaveDelayTest,
                         ::testing::Values(DelayCase{"Normal", 1.0f, 8, 0}, DelayCase{"Double", 2.0f, 4, 0},
                                           DelayCase{"DoubleWithPause", 2.0f, 4, 6}),
                         [](const auto& param) { return std::string(param.param.name); });

// The menu ends the waiting spawner: nothing spawns then, nor in a run entered afterwards.
TEST(WaveSpawnTiming, ReturnToMenuDuringDelaySpawnsNothing) {
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(3)}, 0, 2.0f)}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(3);
    scene.gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_TRUE(scene.gameplay->Waves().empty());
    EXPECT_EQ(scene.gameplay->NextWaveIndex(), 0);
    scene.host.Step(2);
    scene.gameplay->ChangeState(GameplayState::Ready);
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
    scene.host.Step(20);
    EXPECT_EQ(scene.registry->EnemyRemain, 0);
    EXPECT_TRUE(WaveScene::LiveEnemies().empty());
}

// The end of the run ends the waiting spawner too, and the bot test with it.
TEST(WaveSpawnTiming, RunEndDuringDelaySpawnsNothing) {
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(3)}, 0, 2.0f)}));
    scene.gameplay->ActivateNextWave();
    scene.host.Step(3);
    scene.gameplay->IsBotTestMode = true;
    scene.gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    scene.host.Step(2);
    scene.gameplay->ChangeState(GameplayState::Ready);
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
    scene.host.Step(20);
    EXPECT_EQ(scene.registry->EnemyRemain, 0);
}

// The next wave starts in the frame the one before completes, and its entry without DelaySpawn has its
// first enemy in the arena by the end of that frame; an entry with DelaySpawn waits.
TEST(WaveSpawnTiming, FirstEnemyWithoutDelaySpawnAppearsInTheFrameTheWaveStarts) {
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(1)}), Wave({Entry(3, 1.0f), Entry(1, 0, 0.5f)})}));
    scene.gameplay->ActivateNextWave();
    ASSERT_EQ(scene.registry->EnemyRemain, 1);
    scene.host.Step(1);
    WaveScene::Kill(1);
    int startedFrameRemain = -1;
    GameplayManager::OnWaveStarted += MulticastDelegate<int>::Handler::Closure([&](int number) {
        if (number == 2) startedFrameRemain = scene.registry->EnemyRemain;
    });
    scene.host.Step(1);
    GameplayManager::OnWaveStarted.Clear();
    ASSERT_EQ(startedFrameRemain, 0) << "the second wave did not start in this frame";
    EXPECT_EQ(scene.registry->EnemyRemain, 1);
    scene.host.Step(2);
    EXPECT_EQ(scene.registry->EnemyRemain, 2) << "the delayed entry's enemy after 0.5 s";
}

// Entries without SpawnInterval spawn one enemy a frame; with one, an enemy per interval.
TEST(WaveSpawnTiming, EntriesSpawnOneEnemyPerFrameOrPerInterval) {
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(3), Entry(3, 0.5f)}, 99)}));
    scene.gameplay->ActivateNextWave();
    std::vector<int> alive{scene.registry->EnemyRemain};
    for (int frame = 0; frame < 4; ++frame) {
        scene.host.Step(1);
        alive.push_back(scene.registry->EnemyRemain);
    }
    EXPECT_EQ(alive, (std::vector<int>{2, 3, 5, 5, 6}));
}

}  // namespace
}  // namespace game
