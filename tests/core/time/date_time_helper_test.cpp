/*
 * Pins the exact texts DateTimeHelper writes for time spans, timestamps and the time zone, and how
 * it reads stored timestamps back. Most cases are table rows whose failure message names the row.
 * The time zone test swaps a static provider of DateTime and has to undo that at its end.
 */
#include "core/time/date_time_helper.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// One span with the text expected from each display format.
struct FormatTimeRow {
    TimeSpan span;
    const char* standard;
    const char* compact;
    const char* lessStandard;
    const char* dayHourMinute;
    const char* hourMinuteOrMinuteSecond;
};

TEST(DateTimeHelperTest, FormatTimeWritesEveryDisplayFormat) {
    // LessStandard looks at the largest unit and the one right below it and leaves out zeros, so 1
    // day, 0 hours and 5 minutes is just "1d". HourMinuteOrMinuteSecond shows seconds only below
    // one hour: 5:07 gives "05m 07s", but 3:00:09 gives "03h 00m". A negative span reads like zero
    // in every format.
    const FormatTimeRow rows[] = {
        {TimeSpan(0, 0, 0), "00s", "00:00", "", "0d:00h:00m", "00m 00s"},
        {TimeSpan(0, 0, 7), "07s", "00:07", "7s", "0d:00h:00m", "00m 07s"},
        {TimeSpan(0, 5, 7), "05m:07s", "05:07", "5m:7s", "0d:00h:05m", "05m 07s"},
        {TimeSpan(3, 0, 9), "03h:00m:09s", "03:00:09", "3h", "0d:03h:00m", "03h 00m"},
        {TimeSpan(3, 5, 7), "03h:05m:07s", "03:05:07", "3h:5m", "0d:03h:05m", "03h 05m"},
        {TimeSpan(2, 3, 5, 7), "2d:03h:05m:07s", "2:03:05:07", "2d:3h", "2d:03h:05m", "2d 03h 05m"},
        {TimeSpan(2, 0, 0, 0), "2d:00h:00m:00s", "2:00:00:00", "2d", "2d:00h:00m", "2d 00h 00m"},
        {TimeSpan(1, 0, 5, 0), "1d:00h:05m:00s", "1:00:05:00", "1d", "1d:00h:05m", "1d 00h 05m"},
        {TimeSpan(0, -5, 0), "00s", "00:00", "", "0d:00h:00m", "00m 00s"},
    };
    for (const FormatTimeRow& row : rows) {
        const std::string span = row.span.ToString();
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, TimeDisplayFormat::Standard), row.standard) << span;
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, TimeDisplayFormat::Compact), row.compact) << span;
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, TimeDisplayFormat::LessStandard), row.lessStandard)
            << span;
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, TimeDisplayFormat::DayHourMinute), row.dayHourMinute)
            << span;
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, TimeDisplayFormat::HourMinuteOrMinuteSecond),
                  row.hourMinuteOrMinuteSecond)
            << span;
    }
}

TEST(DateTimeHelperTest, FormatTimeByElementCount) {
    struct Row {
        TimeSpan span;
        int elements;
        bool letters;
        const char* expected;
    };
    // Here zero units do not use up the element count: 3 hours, 0 minutes and 7 seconds with two
    // elements gives "3h:07s". Only the seconds are padded to two digits.
    const Row rows[] = {
        {TimeSpan(2, 3, 5, 7), 2, true, "2d:3h"},
        {TimeSpan(2, 3, 5, 7), 2, false, "2:3"},
        {TimeSpan(2, 3, 5, 7), 4, true, "2d:3h:5m:07s"},
        {TimeSpan(3, 0, 7), 2, true, "3h:07s"},
        {TimeSpan(0, 0, 0), 4, true, ""},
        {TimeSpan(0, 0, 5), 0, true, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DateTimeHelper::FormatTime(row.span, row.elements, row.letters), row.expected)
            << row.span.ToString() << " x" << row.elements;
    }
}

TEST(DateTimeHelperTest, StoredTimestampsReadBackAndDamageReadsAsNever) {
    const DateTime moment(2024, 7, 1, 9, 8, 7);
    EXPECT_EQ(DateTimeHelper::ToDefaultString(moment), "2024-07-01 09:08:07");
    EXPECT_EQ(DateTimeHelper::ToDefaultDateTime(DateTimeHelper::ToDefaultString(moment)), moment);
    // The slashed form is read month first, so 7/1 is the first of July.
    EXPECT_EQ(DateTimeHelper::ToDefaultDateTime("7/1/2024 9:08:07 AM"), moment);
    // The stored text names no zone, so the result does not claim to be UTC or local.
    EXPECT_EQ(DateTimeHelper::ToDefaultDateTime("2024-07-01 09:08:07").Kind(),
              engine::DateTimeKind::Unspecified);
    // Damage gives the minimum date instead of an exception, even when a valid timestamp is merely
    // followed by extra text.
    for (const char* damaged : {"", "not a date", "2024-13-45 99:99:99", "2024-07-01 09:08:07 junk"}) {
        EXPECT_EQ(DateTimeHelper::ToDefaultDateTime(damaged), DateTimeHelper::MinDateTime()) << damaged;
    }
    // Earlier dates are raised to the first moment of 2000 when written, a default DateTime
    // included.
    EXPECT_EQ(DateTimeHelper::ToDefaultString(DateTime(1999, 12, 31, 23, 59, 59)), "2000-01-01 00:00:00");
    EXPECT_EQ(DateTimeHelper::ToDefaultString(DateTime()), "2000-01-01 00:00:00");
}

TEST(DateTimeHelperTest, TimeZoneLabelCarriesTheSign) {
    // The part after the point is a fraction of an hour, not minutes: -210 / 60 is -3.50 and 345 /
    // 60 is 5.75. Zero takes a plus sign.
    const struct {
        int minutes;
        const char* label;
    } rows[] = {{420, "GMT+7.00"}, {-210, "GMT-3.50"}, {0, "GMT+0.00"}, {345, "GMT+5.75"}};
    for (const auto& row : rows) {
        // The provider stays installed beyond this pass of the loop, so it captures its own copy
        // of the number.
        const int minutes = row.minutes;
        DateTime::SetNowProvider(nullptr, [minutes] { return minutes; });
        EXPECT_EQ(DateTimeHelper::GetTimeZone(), row.label);
    }
    // The provider is static; without this, later tests in the process would still see the last
    // offset.
    DateTime::SetNowProvider(nullptr, nullptr);
}

}  // namespace
}  // namespace game
