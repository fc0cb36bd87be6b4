#include "core/time/clock_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/platform/log.h"

namespace game {
namespace {

TEST(ClockRulesTest, DailyResetOnlyForALaterDay) {
    const struct {
        std::string_view stored, today;
        bool due;
    } cases[] = {
        {"", "2027-01-05", true},             // never reset
        {"garbage", "2027-01-05", true},      // unreadable
        {"2027-02-30", "2027-01-05", true},   // no such day
        {"2027-01-05 ", "2027-01-05", true},  // not the whole text
        {"2027-01-05", "2027-01-05", false},  // same day
        {"2027-01-06", "2027-01-05", false},  // stored later: the clock was set back
        {"2030-12-31", "2027-01-05", false},  // far later
        {"2027-01-04", "2027-01-05", true},   // the next day
        {"2026-12-31", "2027-01-01", true},   // across a year
        {"20270104", "20270105", true},       // event day keys
        {"20270105", "20270105", false},
        {"20270106", "20270105", false},
        {"2027-01-05", "20270106", true},  // the two formats compare by their dates
        {"20270106", "2027-01-05", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockRules::IsDailyResetDue(c.stored, c.today), c.due)
            << "stored \"" << c.stored << "\" today \"" << c.today << "\"";
    }
}

TEST(ClockRulesTest, UnreadableTodayResetsNothingAndLogs) {
    engine::LogCapture log;
    EXPECT_FALSE(ClockRules::IsDailyResetDue("", ""));
    EXPECT_FALSE(ClockRules::IsDailyResetDue("2027-01-04", "05/01/2027"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "day key \"05/01/2027\" is unreadable"));
}

TEST(ClockRulesTest, PastStampNeverAfterNow) {
    const int64_t now = 1'799'135'940;  // 2027-01-05 07:59:00 UTC
    const struct {
        int64_t stored, expected;
    } cases[] = {
        {now - 86'400, now - 86'400},  // past
        {now, now},                    // now
        {now + 1, now},                // a second ahead
        {now + 30 * 86'400, now},      // a month ahead: the clock was set back
        {0, 0},                        // unset
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockRules::PastStampNotAfterNow(c.stored, now), c.expected) << c.stored;
    }
}

}  // namespace
}  // namespace game
