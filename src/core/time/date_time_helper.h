#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace game {

enum class TimeDisplayFormat {
    Standard = 0,
    Compact = 1,
    LessStandard = 2,
    DayHourMinute = 3,
    HourMinuteOrMinuteSecond = 4,
};

// Stored date-time texts, countdown texts and the time-zone label.
class DateTimeHelper {
public:
    // 2000-01-01 00:00:00, the never-set value of stored timestamps.
    static engine::DateTime MinDateTime() { return engine::DateTime(2000, 1, 1); }

    // "yyyy-MM-dd HH:mm:ss" in en-US, else a lenient reading in the current culture; an empty or
    // unreadable text reads as MinDateTime. The result has no kind.
    static engine::DateTime ToDefaultDateTime(std::string_view dateTimeString);
    // The same reading, none for an empty or unreadable text.
    static std::optional<engine::DateTime> TryParseDefaultDateTime(std::string_view dateTimeString);
    // "yyyy-MM-dd HH:mm:ss" in en-US; values before MinDateTime are written as it.
    static std::string ToDefaultString(engine::DateTime dateTime);

    // A negative span is shown as zero.
    static std::string FormatTime(engine::TimeSpan timeSpan, TimeDisplayFormat format);
    // Up to `numberElements` non-zero units out of days, hours, minutes and seconds, joined by ":";
    // with `timeChar` each number carries its unit letter.
    static std::string FormatTime(engine::TimeSpan timeSpan, int numberElements, bool timeChar);

    // "GMT+7.00", "GMT-3.50": the local zone's current offset in hours.
    static std::string GetTimeZone();
};

}  // namespace game
