/*
 * Reads and writes stored timestamps and turns time spans into countdown texts. Stored texts use
 * one fixed pattern and culture, so what is written on one device can be read under another
 * culture. The countdown formatters first raise a negative span to zero, then split it into days,
 * hours, minutes and seconds and join the parts their format keeps.
 */
#include "core/time/date_time_helper.h"

#include <algorithm>

#include "engine/text/culture.h"
#include "engine/text/string_format.h"

namespace game {
namespace {

constexpr std::string_view kStoredPattern = "yyyy-MM-dd HH:mm:ss";

// Appends a part, with ":" when something precedes it.
void AppendPart(std::string& out, const std::string& part) {
    if (!out.empty()) out += ':';
    out += part;
}

std::string Invariant(std::string_view pattern, int value) {
    return engine::Format(engine::Culture::Invariant(), pattern, value);
}

// Shows at most two neighbouring units and leaves out zeros: 1 day 2 h 5 min gives "1d:2h", 2 h 5
// min 9 s gives "2h:5m", 2 h 0 min 9 s gives "2h". A zero span gives an empty text.
std::string LessStandard(int days, int h, int m, int s) {
    std::string out;
    if (days >= 1) AppendPart(out, Invariant("{0}d", days));
    if (h >= 1) AppendPart(out, Invariant("{0}h", h));
    if (m >= 1 && days == 0) AppendPart(out, Invariant("{0}m", m));
    if (days == 0 && h == 0 && s >= 1) AppendPart(out, Invariant("{0}s", s));
    return out;
}

// The largest unit present picks the layout: 1 day 2 h 5 min gives "1d 02h 05m", 2 h 5 min 9 s
// gives "02h 05m", 5 min 9 s gives "05m 09s".
std::string HourMinuteOrMinuteSecond(engine::TimeSpan span, int days, int h, int m, int s) {
    const engine::Culture& culture = engine::Culture::Invariant();
    if (days >= 1) return engine::Format(culture, "{0}d {1:D2}h {2:D2}m", days, h, m);
    if (static_cast<int64_t>(span.TotalHours()) >= 1) return engine::Format(culture, "{0:D2}h {1:D2}m", h, m);
    return engine::Format(culture, "{0:D2}m {1:D2}s", m, s);
}

// Standard, Compact and DayHourMinute.
std::string Clock(TimeDisplayFormat format, int days, int h, int m, int s) {
    // For 1 day 2 h 3 min 4 s, Standard gives "1d:02h:03m:04s", Compact "1:02:03:04" and
    // DayHourMinute "1d:02h:03m".
    const bool compact = format == TimeDisplayFormat::Compact;
    const bool dayHourMinute = format == TimeDisplayFormat::DayHourMinute;
    std::string out;
    if (dayHourMinute || days >= 1) AppendPart(out, Invariant(compact ? "{0}" : "{0}d", days));
    if (days > 0 || h > 0 || dayHourMinute) AppendPart(out, Invariant(compact ? "{0:D2}" : "{0:D2}h", h));
    // Once a larger unit is shown the smaller ones follow even at zero, so 1 h 0 min 5 s reads
    // "01h:00m:05s" and no number slips into its neighbour's place.
    if (days > 0 || h > 0 || m > 0 || compact || dayHourMinute) {
        AppendPart(out, Invariant(compact ? "{0:D2}" : "{0:D2}m", m));
    }
    if (dayHourMinute) return out;
    if (days > 0 || h > 0 || m > 0 || s >= 1) AppendPart(out, Invariant(compact ? "{0:D2}" : "{0:D2}s", s));
    // Below one minute the text is replaced, not extended. This gives a zero span its digits,
    // "00:00" in Compact and "00s" in Standard, since the step above adds no seconds part at zero.
    if (s >= 0 && days == 0 && h == 0 && m == 0) out = Invariant(compact ? "00:{0:D2}" : "{0:D2}s", s);
    return out;
}

}  // namespace

engine::DateTime DateTimeHelper::ToDefaultDateTime(std::string_view dateTimeString) {
    // A caller cannot tell an unreadable text from a stored MinDateTime here; the optional
    // returned by TryParseDefaultDateTime keeps them apart.
    return TryParseDefaultDateTime(dateTimeString).value_or(MinDateTime());
}

std::optional<engine::DateTime> DateTimeHelper::TryParseDefaultDateTime(std::string_view dateTimeString) {
    if (dateTimeString.empty()) return std::nullopt;
    if (auto exact =
            engine::DateTime::TryParseExact(dateTimeString, kStoredPattern, engine::Culture::EnUS())) {
        return exact;
    }
    // Reached just for texts outside the stored pattern; how they are read depends on the current
    // culture.
    return engine::DateTime::TryParse(dateTimeString, engine::Culture::Current());
}

std::string DateTimeHelper::ToDefaultString(engine::DateTime dateTime) {
    return std::max(dateTime, MinDateTime()).Format(kStoredPattern, engine::Culture::EnUS());
}

std::string DateTimeHelper::FormatTime(engine::TimeSpan timeSpan, TimeDisplayFormat format) {
    const engine::TimeSpan span = std::max(timeSpan, engine::TimeSpan::Zero());
    const int days = span.Days(), h = span.Hours(), m = span.Minutes(), s = span.Seconds();
    switch (format) {
        case TimeDisplayFormat::LessStandard:
            return LessStandard(days, h, m, s);
        case TimeDisplayFormat::HourMinuteOrMinuteSecond:
            return HourMinuteOrMinuteSecond(span, days, h, m, s);
        case TimeDisplayFormat::Standard:
        case TimeDisplayFormat::Compact:
        case TimeDisplayFormat::DayHourMinute:
            break;
    }
    return Clock(format, days, h, m, s);
}

std::string DateTimeHelper::FormatTime(engine::TimeSpan timeSpan, int numberElements, bool timeChar) {
    const engine::TimeSpan span = std::max(timeSpan, engine::TimeSpan::Zero());
    struct Unit {
        int value;
        const char* plain;
        const char* lettered;
    };
    const Unit units[] = {{span.Days(), "{0}", "{0}d"},
                          {span.Hours(), "{0}", "{0}h"},
                          {span.Minutes(), "{0}", "{0}m"},
                          {span.Seconds(), "{0:00}", "{0:00}s"}};
    std::string out;
    for (const Unit& unit : units) {
        // A zero unit is skipped without using up the count: 1 day 0 h 5 min 9 s with two elements
        // and letters gives "1d:5m". A span below one second, or a count below 1, gives an empty
        // text.
        if (unit.value < 1 || numberElements < 1) continue;
        AppendPart(out, Invariant(timeChar ? unit.lettered : unit.plain, unit.value));
        --numberElements;
    }
    return out;
}

std::string DateTimeHelper::GetTimeZone() {
    const double hours = engine::DateTime::UtcOffsetMinutes() / 60.0;
    // A negative number brings its own minus sign, so just the plus is added: 330 minutes become
    // 5.5 and "+5.50". The decimal mark follows the current culture.
    return engine::Format(engine::Culture::Current(), "GMT{0}{1:0.00}", hours >= 0 ? "+" : "", hours);
}

}  // namespace game
