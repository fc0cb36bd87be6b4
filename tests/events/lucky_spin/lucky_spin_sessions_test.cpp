/*
 * Moves a clock and edits the configuration, then checks what EnsureCurrentSession does to the
 * stored session: start it, keep it, replace it, settle its milestones into pending rewards, or
 * shorten it. It also covers the daily shop counters, which reset in the same call, and the
 * claiming of pending rewards. Tests change now, config, Data() or Session() directly, call the
 * service again and read the save back, while events and saves record what was announced and
 * written. After StartSession, saves are counted from zero. A session id is its sequence number,
 * wheel id and start time joined by colons.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/device_clock.h"
#include "events/lucky_spin/lucky_spin_fixture.h"

namespace game {
namespace {

using testing::kLuckySpinDuration;
using testing::kLuckySpinStart;

class LuckySpinSessionsTest : public testing::LuckySpinTest {};

TEST_F(LuckySpinSessionsTest, TheFirstCallStartsSessionZeroAndASecondLaterChangesNothing) {
    now = kLuckySpinStart;
    ASSERT_TRUE(Service().EnsureCurrentSession(true));
    EXPECT_EQ(Data().CurrentSessionId, "0:w1:1799136000");
    EXPECT_EQ(Session().SessionId, Data().CurrentSessionId);
    EXPECT_EQ(Data().SessionEndTimestamp, kLuckySpinStart + kLuckySpinDuration);
    EXPECT_EQ(Data().CurrentRotationIndex, 0);
    // Comparing the whole list fixes the order, session before data, and rules out any further
    // event.
    EXPECT_EQ(events, (std::vector<std::string>{"session", "data"}));
    EXPECT_EQ(saves, 1);
    // Starting a session also makes the wheel's pity record.
    EXPECT_TRUE(Data().WheelPityDataById->Contains("w1"));

    events.clear();
    now += 1;
    EXPECT_TRUE(Service().EnsureCurrentSession(true));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(saves, 1) << "nothing changed, nothing saved, though asked";
    // One second of the session has passed, so the remaining time is the duration less one.
    EXPECT_EQ(Service().GetRemainingSeconds(), kLuckySpinDuration - 1);
}

TEST_F(LuckySpinSessionsTest, AtItsEndTheNextSessionStartsAtTheOldEnd) {
    StartSession();
    // The next session begins at the old end and not at now, so a player who returns 500 seconds
    // late finds those seconds already used up.
    now = kLuckySpinStart + kLuckySpinDuration + 500;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().SessionStartTimestamp, kLuckySpinStart + kLuckySpinDuration);
    EXPECT_EQ(Data().CurrentSessionId, "1:w2:" + std::to_string(kLuckySpinStart + kLuckySpinDuration));
    EXPECT_EQ(saves, 1) << "a new session is saved whatever the caller asked";
}

TEST_F(LuckySpinSessionsTest, SevenAndAHalfDurationsSettleSessionsZeroToSix) {
    StartSession();
    // Sessions 0 to 6 are over and the extra half duration falls inside session 7. A single call
    // has to catch up on all of them, and the rotation wraps on the way: session 6 is on w1 again
    // and session 7 at index 1.
    now = kLuckySpinStart + 7 * kLuckySpinDuration + kLuckySpinDuration / 2;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().CurrentSessionSequence, 7);
    EXPECT_EQ(Data().CurrentRotationIndex, 1);
    EXPECT_EQ(Data().SessionStartTimestamp, kLuckySpinStart + 7 * kLuckySpinDuration);
    EXPECT_EQ(Data().LastSettledSessionId,
              "6:w1:" + std::to_string(kLuckySpinStart + 6 * kLuckySpinDuration));
    EXPECT_TRUE(Data().PendingSessionRewards->empty()) << "sessions without spins reach no milestone";
}

TEST_F(LuckySpinSessionsTest, AnEndedSessionOwesItsReachedUnclaimedMilestonesOnly) {
    // Of the milestones at 5, 10 and 20 spins, 12 spins reach the first two. The 5 is marked as
    // claimed below, so only the 10 is still owed.
    config->RotationOrder[0] = testing::LuckySpinTestWheel("w1", std::vector<float>(8, 1.0f), 7, {5, 10, 20});
    StartSession();
    Session().TotalSuccessfulSpins = 12;
    Session().ClaimedMilestoneIds->emplace_back("w1_m5");
    // A time equal to the end already counts as ended; the session covers its start second but not
    // its end second.
    now = kLuckySpinStart + kLuckySpinDuration;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    ASSERT_EQ(Data().PendingSessionRewards->size(), 1u);
    // The quantity is 10 and the final true marks the reward as owed, the flag that decides in
    // claiming whether it is granted.
    EXPECT_EQ(*Data().PendingSessionRewards->front(),
              (LuckySpinPendingRewardData{static_cast<int32_t>(RewardType::Gem), 0, 10, true}));
    EXPECT_EQ(Data().LastSettledSessionId, "0:w1:1799136000");
}

TEST_F(LuckySpinSessionsTest, AScheduleChangeKeepsASessionWhoseWheelStaysInTheRotation) {
    StartSession();
    Session().TotalSuccessfulSpins = 4;
    config->SessionScheduleVersion = 2;
    // Reversing the rotation moves w1 from index 0 to index 2. The session has to be matched by
    // its wheel, since index 0 now holds another one.
    config->RotationOrder = {config->RotationOrder[2], config->RotationOrder[1], config->RotationOrder[0]};
    now += 1000;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().CurrentRotationIndex, 2);
    EXPECT_EQ(Data().CurrentSessionId, "0:w1:1799136000");
    EXPECT_EQ(Session().TotalSuccessfulSpins, 4);
    // The end is counted afresh from now, so the 1,000 seconds already used are given back, while
    // the id keeps the original start.
    EXPECT_EQ(Data().SessionEndTimestamp, now + kLuckySpinDuration);
    EXPECT_EQ(Data().AppliedSessionScheduleVersion, 2);
    EXPECT_EQ(saves, 1);
}

TEST_F(LuckySpinSessionsTest, AScheduleChangeSettlesASessionOnADroppedWheelAndStartsAFreshOne) {
    StartSession();
    Session().TotalSuccessfulSpins = 12;
    config->SessionScheduleVersion = 2;
    // Taken before the erase below, which moves w2 to the front. The dropped wheel stays listed
    // here, and the milestone reached on it is still settled.
    config->SessionMigrationWheels = {config->RotationOrder[0]};
    config->RotationOrder.erase(config->RotationOrder.begin());
    now += 1000;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    ASSERT_EQ(Data().PendingSessionRewards->size(), 1u) << "the 10 reached, the 20 not";
    EXPECT_EQ(Data().PendingSessionRewards->front()->Quantity, 10);
    // The old session was cut short, so the fresh one starts at now and not at the old session's
    // planned end. The sequence still goes up by one.
    EXPECT_EQ(Data().CurrentSessionId, "1:w2:" + std::to_string(now));
    EXPECT_EQ(Session().TotalSuccessfulSpins, 0);
}

// A clock run far ahead and back would leave the session ending years from now.
TEST_F(LuckySpinSessionsTest, AClockInTheFarFutureAndBackPullsTheEndInAndKeepsTheSpins) {
    now = 4102444800;  // 2100-01-01
    ASSERT_TRUE(Service().EnsureCurrentSession(true));
    Session().TotalSuccessfulSpins = 6;
    const std::string id = *Data().CurrentSessionId;
    // The stored session now starts and ends decades ahead of the clock. Waiting for that end
    // would keep the same wheel in place until then.
    now = kLuckySpinStart;
    saves = 0;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    // No session may have more than one full duration left, so the end is pulled in to now plus
    // the duration. The id and the spins stay as they were.
    EXPECT_EQ(Data().SessionEndTimestamp, kLuckySpinStart + kLuckySpinDuration);
    EXPECT_EQ(Data().CurrentSessionId, id);
    EXPECT_EQ(Session().TotalSuccessfulSpins, 6);
    EXPECT_TRUE(Data().PendingSessionRewards->empty());
    EXPECT_EQ(Data().LastSettledSessionId, "") << "nothing settled";
    EXPECT_EQ(saves, 1);
    // Ten seconds later the end must not move. Counting it from now on each call would push it
    // ahead of the clock, and the session would never finish.
    now += 10;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().SessionEndTimestamp, kLuckySpinStart + kLuckySpinDuration) << "pulled in once";
}

TEST_F(LuckySpinSessionsTest, UnavailableWithoutRotationDurationOrSave) {
    // Each row takes away one thing the service needs and leaves the other two in place.
    struct Case {
        const char* label;
        std::function<void(LuckySpinConfigSO&)> change;
        bool dropSave;
    };
    const Case cases[] = {
        {"empty rotation", [](LuckySpinConfigSO& c) { c.RotationOrder.clear(); }, false},
        {"duration 0", [](LuckySpinConfigSO& c) { c.SessionDurationSeconds = 0; }, false},
        {"no save", [](LuckySpinConfigSO&) {}, true},
    };
    for (const Case& c : cases) {
        // Works on a copy, so that one row's change does not reach the next row or the fixture's
        // config.
        auto changed = std::make_shared<LuckySpinConfigSO>(*config);
        c.change(*changed);
        if (c.dropSave) DataManager::PlayerData.reset();
        LuckySpinService service(changed, LuckySpinRepository([] {}), [] { return kLuckySpinStart; });
        EXPECT_FALSE(service.EnsureCurrentSession(true)) << c.label;
        EXPECT_EQ(service.GetRemainingSeconds(), 0) << c.label;
        EXPECT_EQ(service.Spin(1, false).Error, LuckySpinError::FeatureUnavailable) << c.label;
        // Runs after each row, so the next one starts with a fresh save even when this one dropped
        // it.
        DataManager::PlayerData.emplace();
    }
}

// The day key is the UTC date, wherever the device is.
TEST_F(LuckySpinSessionsTest, TheShopCountersResetAtMidnightUtcInAnyZone) {
    // At 23:59:59 UTC on 5 January the first zone reads 06:59:59 on the 6th and the second
    // 20:29:59 on the 5th. A key made from the local date would be a day early in the first, and
    // would not change in the second when a second passes.
    for (const int offsetMinutes : {7 * 60, -(3 * 60 + 30)}) {
        // The first zone leaves the key at 20270106. On the same save the second zone would look
        // like a clock set back, and the key would not return to the 5th.
        DataManager::PlayerData.emplace();
        auto clock = std::make_shared<engine::FakeDeviceClock>(
            std::chrono::system_clock::time_point{std::chrono::seconds{kLuckySpinStart + 16 * 3600 - 1}},
            std::chrono::minutes{offsetMinutes});  // 23:59:59 UTC
        engine::DeviceClock::Install(clock);
        // No time function is passed here, unlike in the other tests, so the service reads the
        // installed device clock.
        LuckySpinService service(config, LuckySpinRepository([] {}));
        ASSERT_TRUE(service.EnsureCurrentSession(false));
        EXPECT_EQ(Data().DailyShopData->DayKey, "20270105") << offsetMinutes;
        Data().DailyShopData->DailyFreeClaimCount = 1;
        clock->Advance(std::chrono::seconds{1});
        ASSERT_TRUE(service.EnsureCurrentSession(false));
        EXPECT_EQ(Data().DailyShopData->DayKey, "20270106") << offsetMinutes;
        EXPECT_EQ(Data().DailyShopData->DailyFreeClaimCount, 0) << offsetMinutes;
        engine::DeviceClock::Install(nullptr);
    }
}

// Toggling the date back and forth must not hand out the day's free tokens again.
TEST_F(LuckySpinSessionsTest, AClockSetBackAndForwardReopensNoDailyCounter) {
    StartSession();
    Data().DailyShopData->DailyFreeClaimCount = 1;
    // The stored key stays at the later day while the clock is behind it. If it followed the clock
    // back, returning to the 5th would look like a new day and clear the count.
    now -= 86400;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().DailyShopData->DailyFreeClaimCount, 1) << "a day back";
    EXPECT_EQ(Data().DailyShopData->DayKey, "20270105");
    now += 86400;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().DailyShopData->DailyFreeClaimCount, 1) << "forward again";
    // Now the date passes the stored key for the first time, so the counter resets.
    now += 86400;
    ASSERT_TRUE(Service().EnsureCurrentSession(false));
    EXPECT_EQ(Data().DailyShopData->DailyFreeClaimCount, 0) << "the next real day";
    EXPECT_EQ(Data().DailyShopData->DayKey, "20270106");
}

TEST_F(LuckySpinSessionsTest, PendingRewardsAreShownWholeAndOnlyThoseOwedAreGranted) {
    StartSession();
    // The last field separates the two entries: the gold is still owed, the gems are marked false
    // and are only shown.
    Data().PendingSessionRewards->emplace_back(
        LuckySpinPendingRewardData{static_cast<int32_t>(RewardType::Gold), 0, 300, true});
    Data().PendingSessionRewards->emplace_back(
        LuckySpinPendingRewardData{static_cast<int32_t>(RewardType::Gem), 0, 7, false});
    RewardList shown;
    RewardList granted;
    engine::Action action;
    EXPECT_EQ(Service().ClaimPendingSessionRewards(shown, action, granted), LuckySpinError::None);
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Quantity, 300);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 300);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 0);
    EXPECT_TRUE(Data().PendingSessionRewards->empty());
    // The claim hands back an action for the caller to run, which may be empty and is tested
    // before the call.
    if (action) action();
}

// A grant the reward path refuses must not cost the player the rewards owed.
TEST_F(LuckySpinSessionsTest, PendingRewardsTheRewardPathRefusesStayPending) {
    StartSession();
    Data().PendingSessionRewards->emplace_back(
        LuckySpinPendingRewardData{static_cast<int32_t>(RewardType::Equipment), 1001, 1, true});
    RewardList shown;
    RewardList granted;
    engine::Action action;
    // The refusal must leave all of it untouched: the entry is still pending, nothing is listed as
    // granted, and no save is made.
    EXPECT_EQ(Service().ClaimPendingSessionRewards(shown, action, granted), LuckySpinError::InvalidConfig);
    EXPECT_EQ(Data().PendingSessionRewards->size(), 1u);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace game
