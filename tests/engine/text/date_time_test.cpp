/*
 * Checks calendar arithmetic, conversion to and from other clocks, pattern formatting, parsing and
 * time spans against fixed expected values. Tests whose answer depends on the present moment use
 * FixedClockTest, which replaces the source of the current time and its UTC offset and takes both
 * away again afterwards. Formatting and exact parsing are also played against each other: text
 * written with a pattern is read back with it and written once more.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/text/format_error.h"

namespace engine {
namespace {

// Pins the clock for the test and restores the system clock after it.
class FixedClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // UTC stands at 23:30 on 15 June and the offset is 7 * 60 = 420 minutes, so local time is
        // 06:30 on 16 June. Because the two dates differ, a test can tell a local date from a UTC
        // one.
        DateTime::SetNowProvider([] { return DateTime(2024, 6, 15, 23, 30, 0).ToTimePoint(); },
                                 [] { return 7 * 60; });
    }
    void TearDown() override { DateTime::SetNowProvider(nullptr, nullptr); }
};

TEST(DateTimeCalendarTest, EveryDayRoundTripsThroughItsFields) {
    DateTime day(1600, 1, 1);
    int previousWeekday = static_cast<int>(day.DayOfWeek());
    // The years 1600 to 2400 span two full 400-year Gregorian cycles, so both century rules are
    // met: 1700 is not a leap year, while 2000 is.
    while (day.Year() <= 2400) {
        ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()), day) << day.Format("yyyy-MM-dd");
        const DateTime next = day.AddDays(1);
        // Weekday numbers must run from 0 to 6 and wrap, so the day after number 6 is number 0.
        ASSERT_EQ(static_cast<int>(next.DayOfWeek()), (previousWeekday + 1) % 7);
        previousWeekday = static_cast<int>(next.DayOfWeek());
        day = next;
    }
    // The loop only proves that weekdays follow one another. These known dates fix where the
    // sequence lies.
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTimeCalendarTest, ArithmeticClampsAndRefusesTheImpossible) {
    // A day the target month lacks is cut to that month's last day: 31 January plus one month
    // gives 29 February in 2024, and 29 February plus one year gives 28 February in 2025.
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Twelve of the fourteen months lead back to March 2023 and the other two to January 2023.
    EXPECT_EQ(DateTime(2024, 3, 1).AddMonths(-14), DateTime(2023, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).Millisecond(), 500);
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1, 12, 0, 0), TimeSpan::FromHours(12));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    // Not even one second fits before a default DateTime, so the lower end of the range throws
    // just as the upper end does.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

TEST(DateTimeConversionTest, UnixTimeAndSystemClockMeetAtTheEpoch) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123), DateTime(2023, 11, 14, 22, 13, 20, 123));
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 123).ToUnixMilliseconds(), 1'700'000'000'123);
    // Times before the epoch count downwards, so the last second of 1969 is -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).ToUnixSeconds(), -1);
    const auto point = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    EXPECT_EQ(DateTime::FromTimePoint(point).ToTimePoint(), point);
    // A 64-bit system clock that counts nanoseconds reaches only about 292 years either side of
    // 1970, so year 1 cannot be represented and must throw instead of wrapping.
    EXPECT_THROW(DateTime(1, 1, 1).ToTimePoint(), std::out_of_range);
}

TEST_F(FixedClockTest, NowFollowsTheProviderAndItsOffset) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 15, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 16, 6, 30, 0));
    // The Utc and the Local value both compare equal to a DateTime from the same plain
    // constructor, so equality ignores the kind and the kind needs a check of its own.
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 16));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    // A Local value must lose its offset before the seconds are counted: 06:30 less seven hours is
    // the same instant as 23:30 UTC.
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());
}

// One pattern with the text expected from each culture.
struct PatternCase {
    const char* pattern;
    const char* enUS;
    const char* invariant;
};

TEST(DateTimeFormatTest, WritesPatternsInBothCultures) {
    const DateTime moment = DateTime(2024, 2, 29, 13, 5, 9, 120);
    // A lone letter is a standard pattern, so "d" writes the short date while "%d" forces the
    // custom meaning and writes the day, 29. Lower-case f keeps trailing zeros and upper-case F
    // drops them: 120 milliseconds give .120 with fff but .12 with FFFF.
    const PatternCase cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-02-29 13:05:09", "2024-02-29 13:05:09"},
        {"HH:mm:ss dd/MM", "13:05:09 29/02", "13:05:09 29/02"},
        {"yyyyMMdd", "20240229", "20240229"},
        {"h:mm tt|H|yy|M/d", "1:05 PM|13|24|2/29", "1:05 PM|13|24|2/29"},
        {"ddd, MMM d; dddd MMMM", "Thu, Feb 29; Thursday February", "Thu, Feb 29; Thursday February"},
        {"ss.fff|ss.FFFF|ss.FFF'x'", "09.120|09.12|09.12x", "09.120|09.12|09.12x"},
        {"'HH' \\y%d", "HH y29", "HH y29"},
        {"G", "2/29/2024 1:05:09 PM", "02/29/2024 13:05:09"},
        {"d", "2/29/2024", "02/29/2024"},
        {"s", "2024-02-29T13:05:09", "2024-02-29T13:05:09"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(moment.Format(c.pattern, Culture::EnUS()), c.enUS) << c.pattern;
        EXPECT_EQ(moment.Format(c.pattern, Culture::Invariant()), c.invariant) << c.pattern;
    }
    // With no fraction to show, FFF writes nothing and the point before it disappears too.
    EXPECT_EQ(DateTime(2024, 1, 1).Format("ss.FFF"), "00");
    // The trailing Z comes from the Utc kind that FromUnixSeconds sets.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Format("o"), "1970-01-01T00:00:00.0000000Z");
    EXPECT_THROW(moment.Format("Q"), FormatError);
    // Eight f's ask for one digit more than the seven that "o" writes.
    EXPECT_THROW(moment.Format("ffffffff"), FormatError);
}

TEST(DateTimeParseTest, ExactPatternsRoundTrip) {
    const char* patterns[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyyMMdd",
                              "dddd, MMMM d, yyyy h:mm:ss tt", "yyyy-MM-ddTHH:mm:ss.fffffff"};
    // Hour 0 makes the h and tt pattern write 12 with AM, which must be read back as midnight.
    const DateTime moment = DateTime(2031, 12, 7, 0, 4, 59).AddTicks(1234567);
    for (const char* pattern : patterns) {
        const std::string text = moment.Format(pattern, Culture::EnUS());
        const DateTime read = DateTime::ParseExact(text, pattern, Culture::EnUS());
        // The texts are compared, not the moments, because a pattern such as yyyyMMdd drops the
        // time of day and cannot give the original back.
        EXPECT_EQ(read.Format(pattern, Culture::EnUS()), text) << pattern;
        EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
    }
}

TEST(DateTimeParseTest, ExactPatternsRefuseTextThatDoesNotFit) {
    // These fail for different reasons: a day that does not exist, one digit where MM wants two,
    // outer spaces, missing seconds, hour 24, the wrong separator, no text, and letters in place
    // of digits.
    const char* texts[] = {
        "2024-02-30 00:00:00", "2024-1-05 00:00:00",  " 2024-01-05 00:00:00", "2024-01-05 00:00:00 ",
        "2024-01-05 00:00",    "2024-01-05 24:00:00", "2024/01/05 00:00:00",  "",
        "abcd-ef-gh ij:kl:mn"};
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", Culture::EnUS())) << text;
    }
    EXPECT_THROW(DateTime::ParseExact("x", "yyyy", Culture::EnUS()), FormatError);
    // 1 January 2024 was a Monday, so a weekday name that contradicts the date is refused, not
    // skipped.
    EXPECT_FALSE(DateTime::TryParseExact("Fri, 2024-01-01", "ddd, yyyy-MM-dd", Culture::EnUS()));
    EXPECT_TRUE(DateTime::TryParseExact("Mon, 2024-01-01", "ddd, yyyy-MM-dd", Culture::EnUS()));
}

TEST(DateTimeParseTest, LongDigitFieldsThatOverflowAreRefused) {
    struct Case {
        const char* text;
        const char* pattern;
    };
    const Case cases[] = {
        {"4294969296", "yyyyyyyyyy"},                      // 2^32 + 2000, not the year 2000
        {"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"},  // beyond 64 bits
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.pattern, Culture::EnUS())) << c.text;
    }
    // Leading zeros keep the value at 2024, so it is the value that decides and not the length of
    // the field.
    EXPECT_TRUE(DateTime::TryParseExact("00000000000000002024", "yyyyyyyyyyyyyyyyyyyy", Culture::EnUS()));
}

TEST_F(FixedClockTest, MissingDateFieldsComeFromTheLocalDate) {
    // The text has no year, so the pinned clock supplies 2024, a leap year in which 29 February
    // exists.
    EXPECT_EQ(DateTime::ParseExact("13:05:09 29/02", "HH:mm:ss dd/MM", Culture::EnUS()),
              DateTime(2024, 2, 29, 13, 5, 9));
    // With no date at all the result is 16 June, the local date, although it is still 15 June in
    // UTC.
    EXPECT_EQ(DateTime::ParseExact("08:00:00", "HH:mm:ss", Culture::EnUS()), DateTime(2024, 6, 16, 8, 0, 0));
}

TEST(DateTimeParseTest, LenientParsingReadsCommonForms) {
    struct LenientCase {
        const char* text;
        DateTime expected;
    };
    // In en-US the month comes first, so 1/5/2024 is 5 January. For the same reason 31/12/2024 is
    // refused further down, as there is no month 31.
    const LenientCase cases[] = {
        {"1/5/2024 3:04:05 PM", DateTime(2024, 1, 5, 15, 4, 5)},
        {" 2024-01-05T10:00:00 ", DateTime(2024, 1, 5, 10, 0, 0)},
        {"2024-01-05 10:00:00.5", DateTime(2024, 1, 5, 10, 0, 0, 500)},
        {"2024/1/5", DateTime(2024, 1, 5)},
        {"12/31/1999 12:00 AM", DateTime(1999, 12, 31)},
    };
    for (const LenientCase& c : cases) {
        const auto read = DateTime::TryParse(c.text, Culture::EnUS());
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.expected) << c.text;
    }
    for (const char* text : {"", "garbage", "2024-13-01", "31/12/2024", "2024-01-05 10:00:00Z"}) {
        EXPECT_FALSE(DateTime::TryParse(text, Culture::EnUS())) << text;
    }
}

TEST(TimeSpanTest, ComponentsTotalsAndText) {
    const TimeSpan span(2, 3, 5, 7, 250);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 5);
    EXPECT_EQ(span.Seconds(), 7);
    EXPECT_EQ(span.Milliseconds(), 250);
    // Two days are 172800 seconds, three hours 10800 and five minutes 300; adding 7.25 gives
    // 183907.25.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 183907.25);
    EXPECT_EQ(span.ToString(), "2.03:05:07.2500000");
    // A negative span has negative components, but its text carries a single leading minus.
    EXPECT_EQ((-span).Hours(), -3);
    EXPECT_EQ((-span).ToString(), "-2.03:05:07.2500000");
    EXPECT_EQ(TimeSpan::FromSeconds(90) * 2.0, TimeSpan(0, 3, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(3) / 2.0, TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Duration(), TimeSpan::FromMilliseconds(1500));
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    // INT64_MAX fills the tick count completely, so one more tick must throw instead of wrapping
    // to a negative span.
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::out_of_range);
}

}  // namespace
}  // namespace engine
