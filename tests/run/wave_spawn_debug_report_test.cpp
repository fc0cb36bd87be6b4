#include <gtest/gtest.h>

#include <vector>

#include "engine/delegate.h"
#include "run/debug/stage_spawn_debug_tracker.h"
#include "wave_test_scene.h"

namespace game {
namespace {

using Status = StageSpawnDebugStatus;
using testing::Entry;
using testing::kUnfitId;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

// The wave runtime of a recording development build, with each status wave 1 took, in order.
class WaveSpawnDebugReportTest : public ::testing::Test {
protected:
    WaveSpawnDebugReportTest() {
        StageSpawnDebugTracker::SetRecording(true);
        changed_ = StageSpawnDebugTracker::Changed.Connect(engine::Delegate<>::Closure([this] {
            const StageSpawnWaveDebugState* wave = StageSpawnDebugTracker::GetWave(0);
            if (wave != nullptr && (firstWave.empty() || firstWave.back() != wave->Status))
                firstWave.push_back(wave->Status);
        }));
    }

    // Steps a frame at a time, killing one enemy a frame, until the run leaves Loop.
    void PlayToTheEnd() {
        for (int frame = 0; frame < 80 && scene.gameplay->CurrentState() == GameplayState::Loop; ++frame) {
            scene.host.Step(1);
            WaveScene::Kill(1);
        }
    }

    WaveScene scene;
    std::vector<Status> firstWave;

private:
    engine::ScopedConnection changed_;
};

// Three waves: a delayed one of two enemies, one of two entries (the first with its own delay), and one
// whose enemy the registry refuses. Followed from the wave list's set-up to the run's end.
TEST_F(WaveSpawnDebugReportTest, AStageOfThreeWavesIsFollowedFromItsSetUpToItsEnd) {
    scene.EnterRun(Stage(
        {Wave({Entry(2)}, 0, 1.0f), Wave({Entry(1, 0, 0.5f), Entry(1)}), Wave({Entry(1, 0, 0, kUnfitId)})}));
    ASSERT_EQ(StageSpawnDebugTracker::SessionId(), 1);
    ASSERT_EQ(StageSpawnDebugTracker::Waves().size(), 3u);
    scene.gameplay->ActivateNextWave();
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(0)->Delay, 1.0f);
    EXPECT_EQ(StageSpawnDebugTracker::PendingSpawnCount(), 2) << "only the triggered wave counts";
    PlayToTheEnd();
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);

    EXPECT_EQ(firstWave, (std::vector<Status>{Status::Waiting, Status::Delaying, Status::Spawning,
                                              Status::WaitingForClear, Status::Completed}));
    for (int wave = 0; wave < 3; ++wave)
        EXPECT_EQ(StageSpawnDebugTracker::GetWave(wave)->Status, Status::Completed) << wave;
    const StageSpawnEntryDebugState& first = *StageSpawnDebugTracker::GetEntry(0, 0);
    EXPECT_EQ(first.Status, Status::Completed);
    EXPECT_EQ(first.SpawnedCount, 2);
    EXPECT_TRUE(first.LastError.empty());
    EXPECT_EQ(StageSpawnDebugTracker::GetEntry(1, 0)->Status, Status::Completed);
    EXPECT_EQ(StageSpawnDebugTracker::GetEntry(1, 1)->SpawnedCount, 1);
    const StageSpawnEntryDebugState& refused = *StageSpawnDebugTracker::GetEntry(2, 0);
    EXPECT_EQ(refused.Status, Status::Failed);
    EXPECT_EQ(refused.FailedCount, 1);
    EXPECT_EQ(refused.LastError, "Enemy 2 was not taken from the pool or registered.");
    EXPECT_EQ(StageSpawnDebugTracker::TotalKill(), 4);
    EXPECT_EQ(StageSpawnDebugTracker::PendingSpawnCount(), 0);
}

// A spawner still running for a replaced wave list reports nothing into the new session.
TEST_F(WaveSpawnDebugReportTest, ASpawnerOfAReplacedListReportsNothing) {
    const StageConfigSO stage = Stage({Wave({Entry(4, 1.0f)})});
    scene.EnterRun(stage);
    scene.gameplay->ActivateNextWave();
    scene.host.Step(1);
    ASSERT_EQ(StageSpawnDebugTracker::GetEntry(0, 0)->SpawnedCount, 1);
    scene.gameplay->BuildWaveList(stage);
    scene.host.Step(12);
    EXPECT_GT(scene.registry->EnemyRemain, 1) << "the old spawner went on";
    EXPECT_EQ(StageSpawnDebugTracker::SessionId(), 2);
    EXPECT_EQ(StageSpawnDebugTracker::GetEntry(0, 0)->SpawnedCount, 0);
    EXPECT_EQ(StageSpawnDebugTracker::GetEntry(0, 0)->Status, Status::Waiting);
}

TEST_F(WaveSpawnDebugReportTest, WithoutRecordingTheTrackerHearsNothing) {
    StageSpawnDebugTracker::SetRecording(false);
    scene.EnterRun(Stage({Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    PlayToTheEnd();
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(StageSpawnDebugTracker::SessionId(), 0);
    EXPECT_TRUE(StageSpawnDebugTracker::Waves().empty());
    EXPECT_TRUE(firstWave.empty());
}

}  // namespace
}  // namespace game
