/*
 * Checks on which day a popup falls due again, given the date it was last shown, the current time
 * and an interval in days.
 */
#include "shop/remove_ads_offer_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct PopupDateCase {
    const char* name;
    const char* lastShown;
    engine::DateTime now;
    int intervalDays;
    bool due;
};

class RemoveAdsPopupDateTest : public ::testing::TestWithParam<PopupDateCase> {};

TEST_P(RemoveAdsPopupDateTest, ThePopupIsDueOnTheDayTheIntervalEnds) {
    const PopupDateCase& row = GetParam();
    EXPECT_EQ(RemoveAdsOfferRules::ShouldShowDailyPopup(row.lastShown, row.now, row.intervalDays), row.due);
}

// Calendar days count, not hours: from 2024-05-01 with 3 days, 05-03 at 23:59 is too early and
// 05-04 at 00:00 is due. An interval of 0 gives false even without a date, while an empty or
// slashed date with a positive interval is due at once.
INSTANTIATE_TEST_SUITE_P(
    Dates, RemoveAdsPopupDateTest,
    ::testing::Values(
        PopupDateCase{"LastMinuteBefore", "2024-05-01", engine::DateTime(2024, 5, 3, 23, 59, 0), 3, false},
        PopupDateCase{"MidnightAfter", "2024-05-01", engine::DateTime(2024, 5, 4, 0, 0, 0), 3, true},
        PopupDateCase{"NoIntervalEvenWithoutADate", "", engine::DateTime(2024, 5, 4, 0, 0, 0), 0, false},
        PopupDateCase{"NeverShown", "", engine::DateTime(2024, 5, 4, 0, 0, 0), 1, true},
        PopupDateCase{"SlashedDate", "2024/05/01", engine::DateTime(2024, 5, 1, 12, 0, 0), 3, true},
        PopupDateCase{"SameDay", "2024-05-01", engine::DateTime(2024, 5, 1, 23, 0, 0), 1, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game
