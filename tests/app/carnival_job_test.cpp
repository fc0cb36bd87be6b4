// The job's carnival line at quit: the event starts after the fifth completed run, counts the runs after it,
// and settles once, when a start finds it ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

// Runs the job four times on one data folder, so each job goes on from the save the one before it
// left. Between jobs the test reads that save back and compares it with what the job printed. The
// order matters: five runs start the event, a sixth is counted, a start with the clock ahead
// settles it, and a repeat of that start must change nothing.
class CarnivalJobTest : public ::testing::Test {
protected:
    JobRun Run(const std::string& arguments) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            (folder_.Path() / "data").string(), "--seed 7 " + arguments, std::nullopt);
    }
    PlayerData SavedRecord() const {
        // A missing save is recorded as a failure but does not stop here, because gtest's fatal
        // asserts need a void function; the caller gets an empty record instead.
        const std::optional<PlayerData> saved = SavedPlayerData(folder_.Path() / "data");
        EXPECT_TRUE(saved);
        return saved.value_or(PlayerData{});
    }
    // The saved progress of the carnival's kill task.
    static int KillProgress(const PlayerData& record) {
        // -1 stands for no carnival, no task list or no such task, which keeps a missing task
        // apart from one with progress 0.
        if (!record.CarnivalData || !record.CarnivalData->Tasks) return -1;
        for (const auto& task : *record.CarnivalData->Tasks)
            if (task && task->TaskId == kKillTask) return task->Progress;
        return -1;
    }

    static constexpr const char* kKillTask = "carnival_d1_kill_enemies";
    engine::testing::ScratchFolder folder_;
};

TEST_F(CarnivalJobTest, FiveRunsStartTheCarnivalTheNextRunCountsAndAClockFifteenDaysAheadSettlesItOnce) {
    const JobRun unlocked = Run("--autoplay --runs 5");
    ASSERT_EQ(unlocked.exitCode, 0) << unlocked.output;
    EXPECT_TRUE(unlocked.Told("carnival: day 1/7 cups ")) << unlocked.output;
    EXPECT_TRUE(unlocked.Told(" running\n")) << unlocked.output;
    const PlayerData afterUnlock = SavedRecord();
    ASSERT_TRUE(afterUnlock.CarnivalData);
    EXPECT_TRUE(afterUnlock.CarnivalData->HasStarted);
    EXPECT_EQ(KillProgress(afterUnlock), 0) << "the fifth run ended before the event started";

    const JobRun counted = Run("--autoplay --runs 1");
    ASSERT_EQ(counted.exitCode, 0) << counted.output;
    EXPECT_TRUE(counted.Told(" running\n")) << counted.output;
    EXPECT_GT(KillProgress(SavedRecord()), 0) << counted.output;

    // No --autoplay here: no run is asked for, so the settling has to come from the start itself.
    const JobRun settled = Run("--clock-days 15");
    ASSERT_EQ(settled.exitCode, 0) << settled.output;
    EXPECT_TRUE(settled.Told("carnival: day 7/7 cups ")) << settled.output;
    EXPECT_TRUE(settled.Told(" settled\n")) << settled.output;
    const PlayerData afterSettle = SavedRecord();
    ASSERT_TRUE(afterSettle.CarnivalData);
    EXPECT_TRUE(afterSettle.CarnivalData->Settled);
    ASSERT_TRUE(afterSettle.CarnivalData->SummaryRewards);
    EXPECT_FALSE(afterSettle.CarnivalData->SummaryRewards->empty());

    // Same clock offset on a save that is already settled: a second grant would show as a
    // difference in the resources compared below.
    const JobRun again = Run("--clock-days 15");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const PlayerData afterAgain = SavedRecord();
    EXPECT_EQ(afterAgain.GameResources, afterSettle.GameResources) << "the leftovers are granted once";
    EXPECT_EQ(afterAgain.CarnivalData->SummaryRewards, afterSettle.CarnivalData->SummaryRewards);
}

}  // namespace
}  // namespace game::testing
