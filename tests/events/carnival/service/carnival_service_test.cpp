/*
 * Tests the carnival service itself: when the event starts and ends, how days are counted from UTC
 * midnights, how reports become progress and how a damaged record is repaired. The tests set the
 * fixture's clock, call Refresh to let the service react, and read the result from queries or
 * directly from the save data. Start, day and end all derive from the saved midnight of the unlock
 * day, so the numbers can be worked out by hand from 4 January. Time queries follow the clock at
 * once, while starting, login progress and settling need a refresh.
 */
#include "events/carnival/service/carnival_service.h"

#include <gtest/gtest.h>

#include "data/records/member_bytes.h"
#include "events/carnival/service/carnival_service_fixture.h"

namespace game {
namespace {

using testing::CarnivalServiceTest;

TEST_F(CarnivalServiceTest, TheEventStartsAtTheUnlockDaysUtcMidnightOnceEnoughRunsAreDone) {
    DataManager::PlayerData->CompletedRunCount = 4;
    EXPECT_FALSE(Service().Refresh(true)) << "one run short";
    EXPECT_FALSE(Service().SaveData()->HasStarted);
    EXPECT_EQ(Service().CurrentDay(), 0);

    // Half a minute before midnight. The start is rounded down to 00:00 of the same day, so day 2
    // opens only 30 s after the unlock.
    now_ = At(4, 23, 59, 30);
    DataManager::PlayerData->CompletedRunCount = 5;
    EXPECT_TRUE(Service().Refresh(true));
    EXPECT_EQ(Service().SaveData()->StartDayTimestamp, UnixSeconds(At(4)));
    EXPECT_EQ(Service().CurrentDay(), 1);
    EXPECT_EQ(Service().SecondsUntilDayUnlock(2), 30) << "day 1 lasts 30 s";
    // The two refreshes together raise a single change event.
    EXPECT_EQ(dataChanged_, 1);

    // Disabling also stops an event that has already started from being refreshed.
    config_->Enabled = false;
    EXPECT_FALSE(Service().Refresh(true)) << "a disabled event does nothing";
}

// Unlock at 23:59:30 on 4 January; TaskDays 7, DurationDays 14.
TEST_F(CarnivalServiceTest, TheDayClockCountsUtcMidnightsAndNeverDropsBelowOne) {
    now_ = At(4, 23, 59, 30);
    CarnivalService& service = Started();
    struct Row {
        CarnivalServiceTest::TimePoint now;
        int day, eventDay;
        bool running;
    };
    // The event day is 1 plus the midnights since the start: 17 January is 13 midnights later, so
    // day 14. The task day stops at 7, the last day with tasks, while the event goes on. Before
    // the start both stay at 1.
    const Row rows[] = {
        {At(4, 23, 59, 59), 1, 1, true},   {At(5), 2, 2, true},
        {At(9, 23, 59, 59), 6, 6, true},   {At(10), 7, 7, true},  // the sixth midnight after the unlock
        {At(17, 23, 59, 59), 7, 14, true}, {At(1), 1, 1, true},  // the device clock set back before the start
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(UnixSeconds(row.now));
        now_ = row.now;
        EXPECT_TRUE(service.Refresh(true));
        EXPECT_EQ(service.CurrentDay(), row.day);
        EXPECT_EQ(service.EventDay(), row.eventDay);
        EXPECT_EQ(service.IsRunning(), row.running);
    }
    EXPECT_EQ(service.EndTimestamp(), UnixSeconds(At(4)) + 14 * 86400);
    // No refresh is needed here, as the remaining time is worked out from the clock on each call.
    now_ = At(18) - std::chrono::seconds(1);
    EXPECT_EQ(service.RemainingSeconds(), 1);
    EXPECT_EQ(ended_, 0);
    // The end is exclusive: at exactly 14 × 86400 s after the start the event is over, one second
    // earlier it still runs.
    now_ = At(18);
    EXPECT_TRUE(service.Refresh(true));
    EXPECT_FALSE(service.IsRunning()) << "ended 14 days after the unlock day's midnight";
    EXPECT_EQ(service.RemainingSeconds(), 0);
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(service.SaveData()->Settled);
}

TEST_F(CarnivalServiceTest, LoginDaysCountTheDaysReachedAndSettledRecordsStaySettled) {
    AddTask("login", 1, CarnivalTaskType::LoginDays, 3);
    CarnivalService& service = Started();
    EXPECT_EQ(service.GetTaskSave("login")->Progress, 1);
    // 6 January is day 3. No refresh happened on the 5th, yet progress goes from 1 to 3, because
    // the day reached counts and not the separate visits.
    now_ = At(6, 1);
    service.Refresh(false);
    EXPECT_EQ(service.GetTaskSave("login")->Progress, 3);
    now_ = At(4, 13);
    service.Refresh(false);
    EXPECT_EQ(service.GetTaskSave("login")->Progress, 3) << "a clock set back lowers nothing";
    EXPECT_FALSE(service.ReportProgress(CarnivalTaskType::LoginDays, 5)) << "counted by the service alone";
}

// A record of an older file (its four flags only) lacks its lists: every access repairs them.
TEST_F(CarnivalServiceTest, TheServiceRepairsAMissingRecordAndItsLists) {
    CarnivalSaveData older;
    older.HasStarted = true;
    older.StartDayTimestamp = UnixSeconds(At(4));
    // Encodes only the first four members, so the decoder finds no data for the lists and leaves
    // them unset rather than empty.
    const auto decoded = Decode<CarnivalSaveData>(testing::EncodePlainPrefix(older, 4));
    ASSERT_TRUE(decoded.Ok()) << decoded.error->message;
    EXPECT_FALSE(decoded.record->Tasks.has_value());
    EXPECT_FALSE(decoded.record->SummaryRewards.has_value());
    DataManager::PlayerData->CarnivalData = *decoded.record;
    // The saved start is enough for a running event; the number of completed runs is not asked for
    // again.
    EXPECT_TRUE(Service().IsRunning());
    // No task \"t\" is configured. Asking for its save creates the entry, so callers can use the
    // result without checking whether progress exists.
    EXPECT_EQ(Service().GetTaskSave("t")->TaskId, "t");
    EXPECT_EQ(Service().SaveData()->StartDayTimestamp, UnixSeconds(At(4)));
    EXPECT_TRUE(DataManager::PlayerData->CarnivalData->ClaimedMilestones.has_value());
    EXPECT_TRUE(DataManager::PlayerData->CarnivalData->Packs.has_value());
    EXPECT_TRUE(DataManager::PlayerData->CarnivalData->SummaryRewards.has_value());

    // When the whole carnival part is missing, the service puts a fresh one in place. Without a
    // player record there is nowhere to put it, so the answer is null, and the other queries have
    // to cope with that.
    DataManager::PlayerData->CarnivalData.reset();
    ASSERT_NE(Service().SaveData(), nullptr);
    EXPECT_FALSE(Service().SaveData()->HasStarted);
    DataManager::PlayerData.reset();
    EXPECT_EQ(Service().SaveData(), nullptr);
    EXPECT_FALSE(Service().Refresh(true));
    EXPECT_EQ(Service().CurrentDay(), 0);
}

TEST_F(CarnivalServiceTest, ReportsMoveEveryTaskOfTheirTypeUpToItsTarget) {
    AddTask("kill30", 1, CarnivalTaskType::KillEnemies, 30);
    AddTask("kill100", 5, CarnivalTaskType::KillEnemies, 100);
    AddTask("chest", 1, CarnivalTaskType::OpenChest, 5);
    EXPECT_FALSE(Service().ReportProgress(CarnivalTaskType::KillEnemies, 50)) << "not running yet";
    CarnivalService& service = Started();
    // Starting the event raised a change of its own, which would blur the count for the report.
    dataChanged_ = 0;
    EXPECT_TRUE(service.ReportProgress(CarnivalTaskType::KillEnemies, 50));
    EXPECT_EQ(service.GetTaskSave("kill30")->Progress, 30);
    EXPECT_EQ(service.GetTaskSave("kill100")->Progress, 50) << "also on a day still locked";
    EXPECT_EQ(service.GetTaskSave("chest")->Progress, 0);
    // Two tasks moved, but one report raises one event.
    EXPECT_EQ(dataChanged_, 1);
    // An amount of 0 moves nothing and counts as no change.
    EXPECT_FALSE(service.ReportProgress(CarnivalTaskType::KillEnemies, 0));
    EXPECT_FALSE(service.ReportProgress(CarnivalTaskType::SpendGems, 10)) << "no task of the type";
    EXPECT_EQ(service.GetTaskState(*config_->GetTask("kill100")), CarnivalTaskState::InProgress);

    // 8 January is the fourth midnight after the start, so day 5 opens and kill100 can become
    // claimable.
    now_ = At(8);
    service.Refresh(false);
    // Only kill100 moves, from 50 to 100; kill30 is already full. One moved task is enough for the
    // answer to be true.
    EXPECT_TRUE(service.ReportProgress(CarnivalTaskType::KillEnemies, 50));
    EXPECT_EQ(service.GetTaskState(*config_->GetTask("kill100")), CarnivalTaskState::Claimable);
    EXPECT_TRUE(service.HasClaimableTask(5));
    EXPECT_FALSE(service.ReportProgress(CarnivalTaskType::KillEnemies, 50)) << "both at their targets";
}

TEST_F(CarnivalServiceTest, AbsoluteReportsReachOnlyTheirLevelAndNeverLowerProgress) {
    AddTask("slots10", 1, CarnivalTaskType::SlotsAtLevel, 6, {}, 3, 10);
    AddTask("slots20", 1, CarnivalTaskType::SlotsAtLevel, 6, {}, 3, 20);
    CarnivalService& service = Started();
    // The arguments are the type, the measured value and the level. The value replaces the
    // progress instead of being added, and only a higher one is taken.
    EXPECT_TRUE(service.ReportProgressAbsolute(CarnivalTaskType::SlotsAtLevel, 3, 10));
    EXPECT_EQ(service.GetTaskSave("slots10")->Progress, 3);
    EXPECT_EQ(service.GetTaskSave("slots20")->Progress, 0);
    EXPECT_FALSE(service.ReportProgressAbsolute(CarnivalTaskType::SlotsAtLevel, 2, 10));
    EXPECT_EQ(service.GetTaskSave("slots10")->Progress, 3);
    EXPECT_TRUE(service.ReportProgressAbsolute(CarnivalTaskType::SlotsAtLevel, 9, 10));
    EXPECT_EQ(service.GetTaskSave("slots10")->Progress, 6) << "capped at the target";
}

TEST_F(CarnivalServiceTest, CupsBadgeAndPackQueriesFollowTheRecord) {
    AddTask("a", 1, CarnivalTaskType::KillEnemies, 1, {}, 3);
    AddTask("b", 2, CarnivalTaskType::KillEnemies, 1, {}, 4);
    // A null entry in the list must be skipped by the queries: the maximum is still 3 + 4 = 7
    // cups.
    config_->Tasks.push_back(nullptr);
    AddMilestone(3, {});
    AddPack("free2", 2, 0, {});
    CarnivalService& service = Started();
    EXPECT_EQ(service.MaxCups(), 7);
    EXPECT_FALSE(service.HasRedDot());
    // Completes both tasks at once, but b belongs to day 2 and stays out of the badge until that
    // day opens.
    service.ReportProgress(CarnivalTaskType::KillEnemies, 1);
    EXPECT_TRUE(service.HasRedDot()) << "task a is claimable";
    EXPECT_FALSE(service.HasClaimableTask(2)) << "day 2 is locked";
    EXPECT_FALSE(service.HasFreePack(2));
    // Set directly, without a claim. Cups are worked out from the claimed tasks, so a alone gives
    // 3 and makes the milestone claimable.
    service.GetTaskSave("a")->Claimed = true;
    EXPECT_EQ(service.GetCups(), 3);
    EXPECT_TRUE(service.IsMilestoneClaimable(*config_->Milestones[0]));
    EXPECT_TRUE(service.HasRedDot()) << "the milestone";
    // Task b is complete and unclaimed at this point, yet the badge goes out, because a locked day
    // does not count.
    service.SaveData()->ClaimedMilestones->push_back(3);
    EXPECT_FALSE(service.HasRedDot());
    now_ = At(5);
    service.Refresh(false);
    EXPECT_TRUE(service.HasFreePack(2));
    // Day 2 is open by now, so the refusal comes from the pack being free and not from the lock.
    EXPECT_FALSE(service.CanPurchasePack(config_->GetPack("free2"))) << "a free pack is not bought";
    EXPECT_FALSE(service.CanPurchasePack(nullptr));
}

TEST_F(CarnivalServiceTest, DebugOperationsWorkOnTheRunningEvent) {
    for (int i = 0; i < 3; ++i)
        AddTask("t" + std::to_string(i), i + 1, CarnivalTaskType::ClearStage, 5, {}, 3);
    CarnivalService& service = Started();
    EXPECT_EQ(service.TryAddCupsForDebug(0), 0);
    // Cups come in whole tasks: t0 gives 3, which is below 5, so t1 is claimed too and the result
    // is 6. The locked day of t1 does not stop it.
    EXPECT_EQ(service.TryAddCupsForDebug(5), 6) << "two tasks of 3 cups";
    EXPECT_TRUE(service.GetTaskSave("t1")->Claimed);
    EXPECT_FALSE(service.GetTaskSave("t2")->Claimed);
    EXPECT_EQ(Gold(), 0) << "no rewards";
    EXPECT_EQ(service.DebugStatus(), "Ngày 1 • Cup 6/9 • Đang chạy • lệch giờ 0 ngày");

    EXPECT_FALSE(service.TryAdvanceDaysForDebug(0));
    // Shifts the service's own time offset and leaves the fixture's clock alone; that is why the
    // status text now shows 2 days.
    EXPECT_TRUE(service.TryAdvanceDaysForDebug(2));
    EXPECT_EQ(service.CurrentDay(), 3);
    EXPECT_EQ(service.DebugStatus(), "Ngày 3 • Cup 6/9 • Đang chạy • lệch giờ 2 ngày");
    service.ResetProgressForDebug();
    EXPECT_EQ(service.GetCups(), 0);
    // Only t2 belongs to day 3. After the reset t0 has no progress, so the claim below takes t2
    // and leaves t0.
    EXPECT_TRUE(service.TryCompleteDayTasksForDebug(3));
    EXPECT_TRUE(service.TryClaimCompletedTasksForDebug(0));
    EXPECT_TRUE(service.GetTaskSave("t2")->Claimed);
    EXPECT_FALSE(service.GetTaskSave("t0")->Claimed);

    EXPECT_TRUE(service.TryFinishEventForDebug());
    EXPECT_TRUE(service.SaveData()->Settled);
    // From noon on the 4th to the end at midnight on the 18th are 13 days and 12 hours, shown as
    // 13 whole days. The 3 cups are those of t2.
    EXPECT_EQ(service.DebugStatus(), "Ngày 7 • Cup 3/9 • Đã kết thúc • lệch giờ 13 ngày");
    // Removes the time offset as well as the start, so the next refresh sees the real clock and an
    // event that has not begun.
    service.ResetForDebug();
    EXPECT_EQ(service.DebugOffsetSeconds(), 0);
    EXPECT_FALSE(service.SaveData()->HasStarted);
    EXPECT_TRUE(service.Refresh(true)) << "starts again from today";
    EXPECT_TRUE(service.IsRunning());
}

}  // namespace
}  // namespace game
