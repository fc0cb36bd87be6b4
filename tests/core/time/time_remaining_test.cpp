/*
 * Checks the text for the time left until a moment, from past deadlines to the largest value.
 */
#include "core/time/time_remaining.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(TimeRemainingTest, MinutesBelowAnHourThenUnwrappedHours) {
    const int64_t now = 1'700'000'000;
    const struct {
        int64_t left;
        const char* text;
    } rows[] = {{-30, "00m00s"},  {0, "00m00s"},    {7, "00m07s"},     {3599, "59m59s"},
                {3600, "01h00m"}, {3660, "01h01m"}, {180000, "50h00m"}};
    for (const auto& row : rows) EXPECT_EQ(TimeRemaining(now + row.left, now), row.text) << row.left;
    // The difference is 2^63 seconds, one more than int64_t holds, so a plain signed subtraction
    // would overflow.
    EXPECT_EQ(TimeRemaining(std::numeric_limits<int64_t>::max(), -1), "2562047788015215h30m");
}

}  // namespace
}  // namespace game
