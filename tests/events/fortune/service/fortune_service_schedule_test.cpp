/*
 * Drives the fortune service through a hand-set clock and checks which wheel runs, when its
 * session ends and what a rollover settles. The tests set the unlocks and `now`, let the service
 * catch up through Sync, IsActive, a tick or a progression event, and then read the save data.
 * With both wheels open they alternate in three-day sessions, and the sequence rises by one at an
 * ordinary handover. Checks on `events` and `saves` count from what BeginBoth leaves, or from the
 * last reset inside the test.
 */
#include <gtest/gtest.h>

#include "core/time/time_service.h"
#include "events/fortune/service/fortune_service_fixture.h"

namespace game {
namespace {

using testing::kFortuneDay;
using testing::kFortuneDayD;

class FortuneScheduleTest : public testing::FortuneServiceTest {
protected:
    struct Session {
        FortuneType type;
        int64_t end;
        int64_t sequence;
    };
    // This only reads. CurrentType does not sync, as the stopped-service check further down shows,
    // so a test has to call Sync or IsActive after moving `now`, or the snapshot describes the
    // earlier session.
    Session Current() {
        const FortuneSaveData& data = Data();
        return {Service().CurrentType(), data.SessionEndTimestamp, data.CurrentSequence};
    }
};

TEST_F(FortuneScheduleTest, BothWheelsTakeTurnsFromAFirstSyncAtThreeInTheAfternoon) {
    BeginBoth(kFortuneDayD + 15 * 3600);
    struct Step {
        int64_t now;
        FortuneType type;
        int64_t end;
        int64_t sequence;
    };
    // The first end counts from the midnight before the first sync and not from 15:00, so the
    // first session lasts 2 days and 9 hours. The end is exclusive: one second before it the
    // equipment wheel still runs, and at the end itself the pet wheel does. The rows share one
    // service, so they must stay in time order.
    const Step steps[] = {
        {kFortuneDayD + 15 * 3600, FortuneType::Equipment, kFortuneDayD + 3 * kFortuneDay, 0},
        {kFortuneDayD + 3 * kFortuneDay - 1, FortuneType::Equipment, kFortuneDayD + 3 * kFortuneDay, 0},
        {kFortuneDayD + 3 * kFortuneDay, FortuneType::Pet, kFortuneDayD + 6 * kFortuneDay, 1},
        {kFortuneDayD + 6 * kFortuneDay, FortuneType::Equipment, kFortuneDayD + 9 * kFortuneDay, 2},
    };
    for (const Step& step : steps) {
        now = step.now;
        // IsActive has to come before Current, because it performs the rollover that the new `now`
        // calls for.
        EXPECT_TRUE(Service().IsActive(step.type)) << step.now;
        const Session session = Current();
        EXPECT_EQ(session.type, step.type) << step.now;
        EXPECT_EQ(session.end, step.end) << step.now;
        EXPECT_EQ(session.sequence, step.sequence) << step.now;
        EXPECT_FALSE(
            Service().IsActive(step.type == FortuneType::Pet ? FortuneType::Equipment : FortuneType::Pet))
            << "the other wheel waits";
    }
    EXPECT_EQ(Data().SessionStartTimestamp, kFortuneDayD + 6 * kFortuneDay)
        << "each session starts at the last end";
}

TEST_F(FortuneScheduleTest, OneUnlockedWheelFollowsItselfSettledAndResetAndANewWheelWaitsForTheEnd) {
    SetUnlocked(FortuneType::Equipment, true);
    now = kFortuneDayD;
    ASSERT_TRUE(Service().Sync());
    State(FortuneType::Equipment).TotalSuccessfulSpins = 12;
    State(FortuneType::Equipment).PityCount = 40;
    // "other" is not the id of the reached milestone, so eq_m10 still counts as unclaimed, while
    // the filled list lets the test see the reset empty it.
    State(FortuneType::Equipment).ClaimedMilestoneIds->push_back("other");

    now = kFortuneDayD + 3 * kFortuneDay;
    events.clear();
    ASSERT_TRUE(Service().Sync());
    EXPECT_EQ(Current().type, FortuneType::Equipment);
    EXPECT_EQ(Current().sequence, 1);
    EXPECT_EQ(Current().end, kFortuneDayD + 6 * kFortuneDay);
    EXPECT_EQ(State(FortuneType::Equipment).TotalSuccessfulSpins, 0);
    EXPECT_TRUE(State(FortuneType::Equipment).ClaimedMilestoneIds->empty());
    EXPECT_EQ(State(FortuneType::Equipment).PityCount, 40) << "pity carries on";
    ASSERT_EQ(Data().PendingQuestRewards->size(), 1u) << "the 10-spin milestone, reached and not claimed";
    EXPECT_EQ((*Data().PendingQuestRewards)[0]->QuestId, "eq_m10");
    EXPECT_EQ(events, (std::vector<std::string>{"ended:1", "changed:1", "data"}));

    SetUnlocked(FortuneType::Pet, true);
    // Day 4 lies inside the session that ends at D + 6 days, so the unlock changes nothing yet.
    now += kFortuneDay;
    ASSERT_TRUE(Service().Sync());
    EXPECT_EQ(Current().type, FortuneType::Equipment) << "the pet wheel waits for the session's end";
    now = kFortuneDayD + 6 * kFortuneDay;
    ASSERT_TRUE(Service().Sync());
    EXPECT_EQ(Current().type, FortuneType::Pet);
    EXPECT_EQ(Current().sequence, 2);
}

TEST_F(FortuneScheduleTest, BackAfterTwentyDaysSkipsThreeWholeCyclesThenEndsOneSessionAtATime) {
    BeginBoth(kFortuneDayD);
    State(FortuneType::Equipment).TotalSuccessfulSpins = 30;
    // Two wheels make a 6-day cycle, and the 20 days past the end at D+3 hold 3 whole ones. The
    // clock then stands at D+23, 2 days past the moved end, which is why one more session has to
    // end.
    now = kFortuneDayD + 3 * kFortuneDay + 20 * kFortuneDay;
    ASSERT_TRUE(Service().Sync());
    // 18 days skipped unsettled: the end moves from D+3 to D+21 and the sequence by 6; then the equipment
    // session is ended and the pet one runs from D+21.
    EXPECT_EQ(Current().type, FortuneType::Pet);
    EXPECT_EQ(Current().sequence, 7);
    EXPECT_EQ(Data().SessionStartTimestamp, kFortuneDayD + 21 * kFortuneDay);
    EXPECT_EQ(Current().end, kFortuneDayD + 24 * kFortuneDay);
    EXPECT_EQ(Data().PendingQuestRewards->size(), 3u) << "the one session settled keeps its three milestones";
    EXPECT_EQ(events, (std::vector<std::string>{"ended:1", "changed:2", "data"}));
}

TEST_F(FortuneScheduleTest, ARolloverOverTwoSessionsAnnouncesBothEndsInOrderThenOneChange) {
    BeginBoth(kFortuneDayD);
    // Two sessions are due here. Only 3 days and 1 second have passed since the first end, less
    // than a 6-day cycle, so nothing is skipped and both are ended singly under one save.
    now = kFortuneDayD + 6 * kFortuneDay + 1;
    ASSERT_TRUE(Service().Sync());
    EXPECT_EQ(Current().type, FortuneType::Equipment);
    EXPECT_EQ(Current().sequence, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"ended:1", "ended:2", "changed:1", "data"}));
    EXPECT_EQ(saves, 1);
}

TEST_F(FortuneScheduleTest, TheCurrentWheelLockedMidSessionIsSettledAndAFirstSessionBeginsAtIndexZero) {
    BeginBoth(kFortuneDayD);
    now = kFortuneDayD + 3 * kFortuneDay + 3600;
    ASSERT_TRUE(Service().Sync());
    ASSERT_EQ(Current().type, FortuneType::Pet);
    State(FortuneType::Pet).TotalSuccessfulSpins = 10;
    events.clear();
    SetUnlocked(FortuneType::Pet, false);
    // The lock ends the pet session two hours in. Its successor starts at `now`, yet its end is
    // again counted from that day's midnight, D+3 plus 3 days.
    now += 3600;
    ASSERT_TRUE(Service().Sync());
    EXPECT_EQ(Current().type, FortuneType::Equipment);
    EXPECT_EQ(Current().sequence, 0);
    EXPECT_EQ(Data().CurrentRotationIndex, 0);
    EXPECT_EQ(Data().SessionStartTimestamp, now);
    EXPECT_EQ(Current().end, kFortuneDayD + 6 * kFortuneDay);
    EXPECT_EQ(State(FortuneType::Pet).TotalSuccessfulSpins, 0);
    ASSERT_EQ(Data().PendingQuestRewards->size(), 1u);
    EXPECT_EQ((*Data().PendingQuestRewards)[0]->FortuneTypeId, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"ended:2", "changed:1", "data"}));

    // Sync still returns true although it leaves no session, so its result does not tell whether a
    // wheel is running.
    SetUnlocked(FortuneType::Equipment, false);
    ASSERT_TRUE(Service().Sync());
    EXPECT_FALSE(Data().HasInitialized) << "nothing left to run";
    EXPECT_EQ(Service().CurrentType(), FortuneType::None);
}

TEST_F(FortuneScheduleTest, WithNothingUnlockedTheTickRetriesOnEverySixtiethAndProgressionStartsAtOnce) {
    Service().Start();
    EXPECT_FALSE(Data().HasInitialized);
    SetUnlocked(FortuneType::Equipment, true);
    // The loop stops one tick short of IdleRetryTicks. The unlock by itself does not make the
    // service sync, so the wheel stays closed until the next Invoke.
    for (int tick = 1; tick < FortuneService::IdleRetryTicks; ++tick) TimeService::OnSecondTick.Invoke();
    EXPECT_FALSE(Data().HasInitialized) << "59 ticks";
    TimeService::OnSecondTick.Invoke();
    EXPECT_EQ(Service().CurrentType(), FortuneType::Equipment) << "the 60th";

    SetUnlocked(FortuneType::Equipment, false);
    SetUnlocked(FortuneType::Pet, true);
    GameEventBus::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_EQ(Service().CurrentType(), FortuneType::Pet) << "a progression change syncs at once";

    Service().Stop();
    // A sync would now end the pet session, so a wheel that stays Pet shows that the event did not
    // reach the service.
    SetUnlocked(FortuneType::Pet, false);
    GameEventBus::OnProgressionFeatureAccessChanged.Invoke();
    EXPECT_EQ(Service().CurrentType(), FortuneType::Pet) << "a stopped service no longer listens";
}

// A clock set to 2100 and back would leave the session ending years ahead.
TEST_F(FortuneScheduleTest, ASessionBegunInTheFarFutureHasOnlyItsEndPulledInWhenTheClockComesBack) {
    const int64_t year2100 = 4102444800;
    BeginBoth(year2100 + 15 * 3600);
    State(FortuneType::Equipment).TotalSuccessfulSpins = 25;
    // The saved end is cut to D + 3 days, the end a session begun at this clock would get. The
    // start stays in 2100 and is then later than the end, so code must not count on start coming
    // before end.
    now = kFortuneDayD + 15 * 3600;
    EXPECT_TRUE(Service().IsActive(FortuneType::Equipment));
    EXPECT_EQ(Current().end, kFortuneDayD + 3 * kFortuneDay);
    EXPECT_EQ(Data().SessionStartTimestamp, year2100 + 15 * 3600);
    EXPECT_EQ(Current().sequence, 0);
    EXPECT_EQ(State(FortuneType::Equipment).TotalSuccessfulSpins, 25) << "progress kept";
    EXPECT_TRUE(Data().PendingQuestRewards->empty()) << "nothing settled";
    EXPECT_EQ(saves, 1);

    now = kFortuneDayD + 3 * kFortuneDay;
    EXPECT_TRUE(Service().IsActive(FortuneType::Pet)) << "then the schedule runs on from the pulled-in end";
    EXPECT_EQ(Data().SessionStartTimestamp, kFortuneDayD + 3 * kFortuneDay);
}

TEST_F(FortuneScheduleTest, AClockSetBackALittleOnlyLengthensTheSession) {
    BeginBoth(kFortuneDayD + 2 * kFortuneDay);
    // The end is now 5 days ahead, more than the 3 a session begun at this clock would get, yet it
    // is kept and nothing is saved. Pulling the end in therefore needs a wider margin than one
    // session.
    now = kFortuneDayD;
    EXPECT_TRUE(Service().IsActive(FortuneType::Equipment));
    EXPECT_EQ(Current().end, kFortuneDayD + 5 * kFortuneDay);
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace game
