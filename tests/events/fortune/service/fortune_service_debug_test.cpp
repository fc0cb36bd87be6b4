/*
 * Exercises the debug operations that shift the service's clock, force a wheel and reset its
 * progress. They act on the same session data as normal play, so the tests check the sequence, the
 * session times, the pending rewards and the raised events after each one. The clock shift is an
 * offset added to the fixture's own time, which itself stays put.
 */
#include <gtest/gtest.h>

#include "events/fortune/service/fortune_service_fixture.h"

namespace game {
namespace {

using testing::kFortuneDay;
using testing::kFortuneDayD;

class FortuneDebugTest : public testing::FortuneServiceTest {};

TEST_F(FortuneDebugTest, TheClockOperationsMoveTheScheduleOnAndResettingTheClockNeverMovesItBack) {
    BeginBoth(kFortuneDayD + 12 * 3600);
    Service().DebugAddDays(1);
    EXPECT_EQ(Service().DebugOffsetSeconds, kFortuneDay);
    // The session ends at D + 3 days and the shifted clock reads D + 1.5 days, which leaves 1.5
    // days or 129600 s.
    EXPECT_EQ(Service().GetRemainingSeconds(), kFortuneDay + 12 * 3600);
    EXPECT_EQ(Service().DebugStatus(),
              "[Fortune] current=Equipment remaining=129600s offset=1d spinToken=0 equipToken=0 petToken=0 "
              "pending=0");

    Service().DebugExpireNow();
    EXPECT_EQ(Service().CurrentType(), FortuneType::Pet);
    EXPECT_EQ(Data().CurrentSequence, 1);
    // From D + 12 h to the end at D + 3 days is 2.5 days, so the offset ends exactly at the
    // session's end.
    EXPECT_EQ(Service().DebugOffsetSeconds, 2 * kFortuneDay + 12 * 3600);
    EXPECT_NE(Service().DebugStatus().find("offset=2.5d"), std::string::npos) << Service().DebugStatus();

    // The clock falls back to D + 12 h, before the pet session began, and the equipment session
    // must not return.
    Service().DebugResetClock();
    EXPECT_EQ(Service().DebugOffsetSeconds, 0);
    EXPECT_EQ(Service().CurrentType(), FortuneType::Pet) << "the session only lasts longer";
}

TEST_F(FortuneDebugTest, SwitchingToAWheelEndsTheCurrentSessionAndHoldsEvenWhenItIsLocked) {
    BeginBoth(kFortuneDayD);
    // Ten spins reach the first milestone, whose unclaimed reward becomes the one pending entry
    // when the session ends.
    State(FortuneType::Equipment).TotalSuccessfulSpins = 10;
    SetUnlocked(FortuneType::Pet, false);
    now += 3600;
    ASSERT_TRUE(Service().DebugSwitchTo(FortuneType::Pet));
    EXPECT_EQ(Service().CurrentType(), FortuneType::Pet);
    EXPECT_EQ(Data().CurrentSequence, 1);
    EXPECT_EQ(Data().SessionStartTimestamp, now);
    // The end is counted from the start of the day, so this session, begun an hour into it, lasts
    // an hour less than three days.
    EXPECT_EQ(Data().SessionEndTimestamp, kFortuneDayD + 3 * kFortuneDay);
    EXPECT_EQ(Data().PendingQuestRewards->size(), 1u);
    // In the event names 1 is the equipment wheel and 2 the pet wheel.
    EXPECT_EQ(events, (std::vector<std::string>{"ended:1", "changed:2", "data"}));
    EXPECT_TRUE(Service().IsActive(FortuneType::Pet)) << "a switched-to wheel is never treated as locked";

    State(FortuneType::Pet).TotalSuccessfulSpins = 4;
    State(FortuneType::Pet).PityCount = 9;
    Service().DebugResetFortune(FortuneType::Pet);
    EXPECT_EQ(State(FortuneType::Pet).TotalSuccessfulSpins, 0);
    EXPECT_EQ(State(FortuneType::Pet).PityCount, 9);
    EXPECT_EQ(Data().PendingQuestRewards->size(), 1u) << "no settlement";

    // A rotation without the pet wheel gives it no entry to switch to. A separate service is used,
    // with a save callback that does nothing.
    config->RotationOrder->Entries = {FortuneScheduleEntry{FortuneType::Equipment, 3}};
    EXPECT_FALSE(FortuneService(config, FortuneRepository([] {})).DebugSwitchTo(FortuneType::Pet));
}

TEST_F(FortuneDebugTest, TheStatusWithoutASaveSaysSo) {
    DataManager::PlayerData.reset();
    EXPECT_EQ(Service().DebugStatus(), "[Fortune] chưa có save");
}

}  // namespace
}  // namespace game
