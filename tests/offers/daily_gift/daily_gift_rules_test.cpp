#include "offers/daily_gift/daily_gift_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::DateTime;

DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2027, 1, day, hour, minute, 0);
}

DailyGiftSaveData Claimed(int week, int day, const char* stamp) {
    return DailyGiftSaveData{week, day, day, stamp};
}

// Due 24 hours after the last claim, to the second; a stamp after now counts as now; no stamp or an
// unreadable one is due at once.
TEST(DailyGiftRulesTest, TheGiftIsDueTwentyFourHoursAfterTheLastClaim) {
    struct Case {
        const char* name;
        DailyGiftSaveData record;
        DateTime now;
        bool due;
        DateTime next;
    };
    const DailyGiftSaveData tenOClock = Claimed(0, 1, "2027-01-05 10:00:00");
    const Case cases[] = {
        {"never claimed", DailyGiftSaveData{}, At(5, 10), true, At(5, 10)},
        {"a minute short", tenOClock, At(6, 9, 59), false, At(6, 10)},
        {"at 10:00 the next day, not at midnight", tenOClock, At(6, 10), true, At(6, 10)},
        {"midnight is not a new day", tenOClock, At(6, 0), false, At(6, 10)},
        {"clock set back a day", Claimed(0, 2, "2027-01-06 10:00:00"), At(5, 12), false, At(6, 12)},
        {"unreadable stamp", Claimed(0, 1, "soon"), At(5, 10), true, At(5, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyGiftRules::CanClaimToday(c.record, c.now), c.due);
        if (!c.due) {
            EXPECT_EQ(DailyGiftRules::GetNextClaimTime(c.record, c.now), c.next);
        }
    }
}

// One day per check once the day was taken and is 24 hours old; after day 7 the next week, cycling.
TEST(DailyGiftRulesTest, TheDayMovesOnOneStepAtATime) {
    struct Case {
        const char* name;
        DailyGiftSaveData record;
        DateTime now;
        DailyGiftSaveData expected;
    };
    const Case cases[] = {
        {"day 3 and five days away opens day 4",
         Claimed(0, 3, "2027-01-05 10:00:00"),
         At(10, 10),
         {0, 4, 3, "2027-01-05 10:00:00"}},
        {"day 7 opens the next week",
         Claimed(0, 7, "2027-01-05 10:00:00"),
         At(6, 10),
         {1, 1, 0, "2027-01-05 10:00:00"}},
        {"day 7 of the last week leads to week 0",
         Claimed(1, 7, "2027-01-05 10:00:00"),
         At(6, 10),
         {0, 1, 0, "2027-01-05 10:00:00"}},
        {"not yet 24 hours", Claimed(0, 3, "2027-01-05 10:00:00"), At(6, 9, 59),
         Claimed(0, 3, "2027-01-05 10:00:00")},
        {"the open day is not taken yet",
         {0, 4, 3, "2027-01-05 10:00:00"},
         At(8, 10),
         {0, 4, 3, "2027-01-05 10:00:00"}},
        {"never claimed", DailyGiftSaveData{}, At(8, 10), DailyGiftSaveData{}},
        {"clock set back", Claimed(0, 2, "2027-01-06 10:00:00"), At(5, 12),
         Claimed(0, 2, "2027-01-06 10:00:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyGiftSaveData record = c.record;
        const bool changed = DailyGiftRules::AdvanceDay(record, 2, c.now);
        EXPECT_EQ(changed, record != c.record);
        EXPECT_EQ(record, c.expected);
    }
}

// A day outside the week (a save stored with fewer members reads day 0) is put back, so it can be taken.
TEST(DailyGiftRulesTest, ADayOutsideTheWeekIsRepaired) {
    DailyGiftSaveData zero{0, 0, 0, std::nullopt};
    EXPECT_TRUE(DailyGiftRules::RepairDay(zero));
    EXPECT_EQ(zero, (DailyGiftSaveData{0, 1, 0, std::nullopt}));
    DailyGiftSaveData beyond{1, 9, 9, "2027-01-05 10:00:00"};
    EXPECT_TRUE(DailyGiftRules::RepairDay(beyond));
    EXPECT_EQ(beyond, (DailyGiftSaveData{1, 7, 7, "2027-01-05 10:00:00"}));
    DailyGiftSaveData sound{0, 4, 3, ""};
    EXPECT_FALSE(DailyGiftRules::RepairDay(sound));
}

}  // namespace
}  // namespace game
