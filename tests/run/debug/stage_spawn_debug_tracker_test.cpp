/*
 * Exercises the static StageSpawnDebugTracker, which mirrors a stage's waves and entries and
 * raises Changed when its picture alters. Most tests begin a session from a stage, report steps by
 * wave and entry index, then read back statuses, counts and error texts. The state is shared by
 * the whole process, so the tests count on starting from a reset tracker: the first session is
 * expected to have id 1.
 */
#include "run/debug/stage_spawn_debug_tracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/delegate.h"
#include "engine/test_host.h"
#include "run/wave_test_scene.h"

namespace game {
namespace {

using Status = StageSpawnDebugStatus;
using testing::Entry;
using testing::Stage;
using testing::Wave;

// A fresh boot's tracker, counting its Changed raises.
class StageSpawnDebugTrackerTest : public ::testing::Test {
protected:
    // The closure holds this, so the connection is kept as a member and goes with the fixture. It
    // is declared last, which means the host and the counter exist before the tracker can call it.
    StageSpawnDebugTrackerTest()
        : changed_(
              StageSpawnDebugTracker::Changed.Connect(engine::Delegate<>::Closure([this] { ++raised; }))) {}

    // Two waves: one entry of 10 and one of 5 (enemy 7), then a single entry of 1.
    static StageConfigSO TwoWaves() {
        // Entry takes the count, the spawn interval, the delay and the enemy id in that order; the
        // mirror test below reads them back as 10, 0.5, 2 and 7.
        StageConfigSO stage = Stage({Wave({Entry(10, 0.5f, 2.0f), Entry(5, 0, 0, 7)}), Wave({Entry(1)})});
        stage.StageName = "Forest";
        return stage;
    }

    engine::TestHost host;
    int raised = 0;

private:
    engine::ScopedConnection changed_;
};

TEST_F(StageSpawnDebugTrackerTest, ASessionWithoutAStageSaysSo) {
    StageSpawnDebugTracker::BeginSession(nullptr);
    EXPECT_EQ(StageSpawnDebugTracker::SessionId(), 1);
    EXPECT_EQ(StageSpawnDebugTracker::StageName(), "Missing StageConfig");
    EXPECT_EQ(StageSpawnDebugTracker::LastGlobalError(), "StageConfig is null.");
    EXPECT_TRUE(StageSpawnDebugTracker::Waves().empty());
    EXPECT_EQ(raised, 1);
}

TEST_F(StageSpawnDebugTrackerTest, ASessionMirrorsTheStageAndMarksWhatIsMissing) {
    StageConfigSO stage = TwoWaves();
    stage.StageEnemyConfigs[0]->WaveID = "W1";
    stage.StageEnemyConfigs[0]->WaveType = WaveType::Elite;
    stage.StageEnemyConfigs[0]->EnemyCountRemain = 3;
    // This adds an empty third entry to the first wave; a wave without a config is added to the
    // stage below. Both must be mirrored as failed rather than skipped, so the indices keep
    // matching the stage.
    stage.StageEnemyConfigs[0]->WayEnemies.emplace_back(std::nullopt);
    stage.StageEnemyConfigs[0]->WayEnemies[1]->EnemyCount = -4;
    stage.StageEnemyConfigs.emplace_back(std::nullopt);
    // The null session comes first so that the next one has to raise the id to 2 and replace the
    // earlier global error.
    StageSpawnDebugTracker::BeginSession(nullptr);
    StageSpawnDebugTracker::BeginSession(&stage);

    EXPECT_EQ(StageSpawnDebugTracker::SessionId(), 2);
    EXPECT_EQ(StageSpawnDebugTracker::StageID(), 1);
    EXPECT_EQ(StageSpawnDebugTracker::StageName(), "Forest");
    EXPECT_EQ(StageSpawnDebugTracker::LastGlobalError(), "A StageEnemyConfig entry is null.");
    ASSERT_EQ(StageSpawnDebugTracker::Waves().size(), 3u);
    const StageSpawnWaveDebugState& first = *StageSpawnDebugTracker::GetWave(0);
    EXPECT_EQ(first.WaveID, "W1");
    EXPECT_EQ(first.WaveType, WaveType::Elite);
    EXPECT_EQ(first.EnemyCountRemainCondition, 3);
    EXPECT_EQ(first.Status, Status::Waiting);
    ASSERT_EQ(first.Entries.size(), 3u);
    EXPECT_EQ(first.Entries[0].TargetCount, 10);
    EXPECT_EQ(first.Entries[0].Delay, 2.0f);
    EXPECT_EQ(first.Entries[0].SpawnInterval, 0.5f);
    EXPECT_EQ(first.Entries[1].EnemyID, 7);
    EXPECT_EQ(first.Entries[1].TargetCount, 0) << "a negative count targets none";
    EXPECT_EQ(first.Entries[2].Status, Status::Failed);
    EXPECT_EQ(first.Entries[2].LastError, "WayEnemy config is null.");
    const StageSpawnWaveDebugState& missing = *StageSpawnDebugTracker::GetWave(2);
    // With no config to read an ID from, the name is made from the zero-based index: the third
    // wave is Wave 2.
    EXPECT_EQ(missing.WaveID, "Wave 2");
    EXPECT_EQ(missing.Status, Status::Failed);
    EXPECT_EQ(missing.EnemyCountRemainCondition, 0);
    // There are three waves and three entries in the first, so -1 and 3 are the nearest indices
    // outside either range.
    for (const auto& [wave, entry] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, -1}, std::pair{0, 3}})
        EXPECT_EQ(StageSpawnDebugTracker::GetEntry(wave, entry), nullptr) << wave << "." << entry;
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(-1), nullptr);
}

// 7 of 10 spawned and one failure reported with a count of 0: it counts one, two stay pending, and the
// entry fails keeping the failure's message.
TEST_F(StageSpawnDebugTrackerTest, AFailureCountsAtLeastOneAndFailsTheEntry) {
    const StageConfigSO stage = TwoWaves();
    StageSpawnDebugTracker::BeginSession(&stage);
    StageSpawnDebugTracker::EntryStarted(0, 0, false);
    for (int i = 0; i < 7; ++i) StageSpawnDebugTracker::EnemySpawned(0, 0);
    StageSpawnDebugTracker::SpawnFailed(0, 0, "no spawn point", 0);
    const StageSpawnEntryDebugState& entry = *StageSpawnDebugTracker::GetEntry(0, 0);
    EXPECT_EQ(entry.FailedCount, 1);
    // Pending is the target less spawned and failed: 10 - 7 - 1 = 2. The further two failures
    // below bring it to 0, so completion finds nothing left over and keeps the reported message.
    EXPECT_EQ(entry.PendingCount(), 2);
    StageSpawnDebugTracker::SpawnFailed(0, 0, "no spawn point", 2);
    EXPECT_EQ(entry.FailedCount, 3);
    StageSpawnDebugTracker::EntryCompleted(0, 0);
    EXPECT_EQ(entry.Status, Status::Failed);
    EXPECT_EQ(entry.LastError, "no spawn point");

    // No wave 5 exists to carry the message, so it goes to the global error.
    StageSpawnDebugTracker::SpawnFailed(5, 0, "no such wave", 1);
    EXPECT_EQ(StageSpawnDebugTracker::LastGlobalError(), "no such wave");
}

TEST_F(StageSpawnDebugTrackerTest, AnEntryEndingShortTellsHowFarItGot) {
    const StageConfigSO stage = Stage({Wave({Entry(5)})});
    StageSpawnDebugTracker::BeginSession(&stage);
    StageSpawnDebugTracker::WaveTriggered(0, 0);
    StageSpawnDebugTracker::EntryStarted(0, 0, false);
    for (int i = 0; i < 3; ++i) StageSpawnDebugTracker::EnemySpawned(0, 0);
    StageSpawnDebugTracker::EntryCompleted(0, 0);
    const StageSpawnEntryDebugState& entry = *StageSpawnDebugTracker::GetEntry(0, 0);
    EXPECT_EQ(entry.LastError, "Spawn task ended early: processed 3/5 (2 still pending).");
    EXPECT_EQ(entry.Status, Status::Failed);
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(0)->Status, Status::Failed) << "its only entry failed";
    // A failed wave stays failed when its queue ends.
    const int before = raised;
    StageSpawnDebugTracker::WaveSpawnQueueCompleted(0);
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(0)->Status, Status::Failed);
    EXPECT_EQ(raised, before);
}

TEST_F(StageSpawnDebugTrackerTest, PendingEnemiesCountOnlyWavesThatLeftWaiting) {
    const StageConfigSO stage = TwoWaves();
    StageSpawnDebugTracker::BeginSession(&stage);
    // Sixteen enemies are configured, but both waves are still Waiting and count nothing.
    EXPECT_EQ(StageSpawnDebugTracker::PendingSpawnCount(), 0);
    StageSpawnDebugTracker::WaveTriggered(0, 1.5f);
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(0)->Status, Status::Delaying);
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(0)->Delay, 1.5f);
    for (int i = 0; i < 4; ++i) StageSpawnDebugTracker::EnemySpawned(0, 0);
    // The first entry has 10 - 4 = 6 left and the second its whole 5; the second wave adds its 1
    // only once triggered.
    EXPECT_EQ(StageSpawnDebugTracker::PendingSpawnCount(), 6 + 5);
    StageSpawnDebugTracker::WaveTriggered(1, 0);
    EXPECT_EQ(StageSpawnDebugTracker::GetWave(1)->Status, Status::Spawning);
    EXPECT_EQ(StageSpawnDebugTracker::PendingSpawnCount(), 6 + 5 + 1);
}

TEST_F(StageSpawnDebugTrackerTest, CountersRaiseOnlyWhenTheyChange) {
    StageSpawnDebugTracker::UpdateCounters(4, 2);
    EXPECT_EQ(raised, 1);
    StageSpawnDebugTracker::UpdateCounters(4, 2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(StageSpawnDebugTracker::AliveCount(), 4);
    EXPECT_EQ(StageSpawnDebugTracker::TotalKill(), 2);
    // Steps of waves and entries the session lacks change and raise nothing.
    StageSpawnDebugTracker::WaveTriggered(0, 1);
    StageSpawnDebugTracker::EntryStarted(0, 0, true);
    StageSpawnDebugTracker::EnemySpawned(0, 0);
    StageSpawnDebugTracker::EntryCompleted(0, 0);
    EXPECT_EQ(raised, 1);

    // Recording is switched on so that the reset has a flag to turn off.
    StageSpawnDebugTracker::SetRecording(true);
    StageSpawnDebugTracker::ResetStatics();
    EXPECT_EQ(StageSpawnDebugTracker::AliveCount(), 0);
    EXPECT_EQ(StageSpawnDebugTracker::SessionId(), 0);
    EXPECT_FALSE(StageSpawnDebugTracker::IsRecording());
    // The counters go from 0 to 1, which would raise Changed; the count stays at 1 because the
    // fixture's closure is no longer connected.
    StageSpawnDebugTracker::UpdateCounters(1, 1);
    EXPECT_EQ(raised, 1) << "the reset disconnects every viewer";
}

}  // namespace
}  // namespace game
