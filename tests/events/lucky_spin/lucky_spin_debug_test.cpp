/*
 * Exercises the service's debug calls, which return whether they succeeded and write a text into
 * the string passed in. Refusals must give their exact text, and a success leaves the string
 * empty. The tests start a session through the fixture, then write straight into the saved data or
 * the configuration to set up the state a call has to deal with. The service sees those writes at
 * once because it works on the same objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include <limits>

#include "events/lucky_spin/lucky_spin_fixture.h"

namespace game {
namespace {

class LuckySpinDebugTest : public testing::LuckySpinTest {};

TEST_F(LuckySpinDebugTest, RefusalsGiveTheirFixedTextsInTheirOrder) {
    StartSession();
    std::string reason;
    struct Case {
        const char* label;
        std::function<bool(LuckySpinService&, std::string&)> call;
        const char* reason;
    };
    const Case cases[] = {
        {"negative remaining",
         [](LuckySpinService& s, std::string& r) { return s.TrySetRemainingSecondsForDebug(-1, r); },
         "Enter a valid, non-negative remaining time."},
        {"remaining past year 9999",
         [](LuckySpinService& s, std::string& r) {
             // 253402300800 is 10000-01-01 00:00:00 UTC in Unix time. With the clock at
             // kLuckySpinStart, this remainder puts the session's end exactly there, the first
             // second that is refused.
             return s.TrySetRemainingSecondsForDebug(253402300800 - testing::kLuckySpinStart, r);
         },
         "Enter a valid, non-negative remaining time."},
        {"gems",
         [](LuckySpinService& s, std::string& r) { return s.TryAddTokensForDebug(RewardType::Gem, 5, r); },
         "Enter a positive amount and a supported Lucky Spin token type."},
        {"zero tokens",
         [](LuckySpinService& s, std::string& r) {
             return s.TryAddTokensForDebug(RewardType::SpinToken, 0, r);
         },
         "Enter a positive amount and a supported Lucky Spin token type."},
        {"negative spins",
         [](LuckySpinService& s, std::string& r) { return s.TrySetSessionSpinsForDebug(-1, r); },
         "Spin count must be non-negative."},
    };
    for (const Case& c : cases) {
        // A leftover text shows that the refusal really writes its own reason.
        reason = "stale";
        EXPECT_FALSE(c.call(Service(), reason)) << c.label;
        EXPECT_EQ(reason, c.reason) << c.label;
    }
    // With 4 left below the int32_t maximum, adding 5 is refused and adding 4 lands exactly on the
    // maximum. The refused call must not have added anything, or the second one would no longer
    // fit.
    Data().TokenAmount = std::numeric_limits<int32_t>::max() - 4;
    EXPECT_FALSE(Service().TryAddTokensForDebug(RewardType::SpinToken, 5, reason));
    EXPECT_EQ(reason, "Token amount exceeds the supported maximum.");
    EXPECT_TRUE(Service().TryAddTokensForDebug(RewardType::SpinToken, 4, reason));
    // The text of the refusal before it is wiped by the success.
    EXPECT_EQ(reason, "");
    EXPECT_EQ(Data().TokenAmount, std::numeric_limits<int32_t>::max());

    // Without wheels there is no session to work on, which brings out the order of the checks
    // below.
    config->RotationOrder.clear();
    EXPECT_FALSE(Service().TryResetShopForDebug(reason));
    EXPECT_EQ(reason, "Lucky Spin session is unavailable.");
    EXPECT_FALSE(Service().TryAddTokensForDebug(RewardType::Gem, 1, reason));
    EXPECT_EQ(reason, "Enter a positive amount and a supported Lucky Spin token type.")
        << "the kind is checked before the session";
    EXPECT_FALSE(Service().TryForcePityForDebug(reason));
    EXPECT_EQ(reason, "Current wheel has no valid pity reward.");
}

TEST_F(LuckySpinDebugTest, NoRemainingTimeSettlesTheSessionAtOnce) {
    StartSession();
    std::string reason;
    ASSERT_TRUE(Service().TrySetRemainingSecondsForDebug(60, reason));
    EXPECT_EQ(Service().GetRemainingSeconds(), 60);
    // Reaches the first of the milestones at 10, 20 and 30 without claiming it, so exactly one
    // reward is left over when the session is settled.
    Session().TotalSuccessfulSpins = 10;
    // Moves the clock so that the new session's start can be told apart from the old one's.
    now += 5;
    ASSERT_TRUE(Service().TrySetRemainingSecondsForDebug(0, reason));
    EXPECT_EQ(Data().CurrentSessionSequence, 1);
    EXPECT_EQ(Data().SessionStartTimestamp, now);
    EXPECT_EQ(Data().PendingSessionRewards->size(), 1u) << "the 10-spin milestone is owed";
}

TEST_F(LuckySpinDebugTest, ForcedPityIsGuaranteedInOneAndResetsClearCounters) {
    StartSession();
    std::string reason;
    ASSERT_TRUE(Service().TryForcePityForDebug(reason));
    // Forcing leaves the count one short of the guarantee instead of granting anything: 99 spins
    // counted, the next one guaranteed.
    EXPECT_EQ(Service().GetPityCount(), 99);
    EXPECT_EQ(Service().GetGuaranteedIn(), 1);

    ASSERT_TRUE(Service().TrySetSessionSpinsForDebug(12, reason));
    EXPECT_EQ(Session().TotalSuccessfulSpins, 12);
    // Both shop counters are made non-zero first, so the reset has something to clear. The day key
    // must match the fixture clock's date, 2027-01-05.
    Data().DailyShopData->DailyFreeClaimCount = 1;
    (*Session().IapPurchaseCountByCategory).Set(1401, 2);
    ASSERT_TRUE(Service().TryResetShopForDebug(reason));
    EXPECT_EQ(Data().DailyShopData->DailyFreeClaimCount, 0);
    EXPECT_EQ(Data().DailyShopData->DayKey, "20270105");
    EXPECT_TRUE(Session().IapPurchaseCountByCategory->Empty());

    // The fixture configures no quest "q", so the reset has to go through the saved progress
    // entries. It sets progress to 0 and reopens the claim but keeps the entry.
    Session().QuestProgressList->emplace_back(LuckySpinQuestProgressSaveData{"q", 4, true});
    ASSERT_TRUE(Service().TryResetQuestsForDebug(reason));
    EXPECT_EQ(*Session().QuestProgressList->back(), (LuckySpinQuestProgressSaveData{"q", 0, false}));
}

}  // namespace
}  // namespace game
