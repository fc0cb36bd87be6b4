/*
 * Turns Unix milliseconds into the retention and context values of an event. Small helpers do the
 * day and clock arithmetic, and two routes share them: the Of functions return the values as
 * structs, while the JSON writer sends them straight to a sink. Dates and day counts are taken in
 * UTC; the zone offset shifts only the weekday, hour and minute. No state is kept between calls,
 * so the same arguments give the same output.
 */
#include "analytics_sdk/sdk_event_fields.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstring>

namespace game {
namespace {

using EventMillis = std::chrono::sys_time<std::chrono::milliseconds>;

EventMillis EventTimeOf(int64_t unixMillis) {
    return EventMillis(std::chrono::milliseconds(unixMillis));
}

// floor rounds towards the past, so times before 1970 land in the right day too: -1 ms belongs to
// 1969-12-31, where plain truncation would give 1970-01-01.
std::chrono::sys_days EventDayOf(int64_t unixMillis) {
    return std::chrono::floor<std::chrono::days>(EventTimeOf(unixMillis));
}

// 7 March 2024 becomes 2024 * 10000 + 3 * 100 + 7 = 20240307, so later dates compare as larger
// numbers.
int64_t EventDateNumberOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    return static_cast<int64_t>(static_cast<int>(date.year())) * 10000 +
           static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
}

// The context block's numbers; its two texts are made from them.
struct EventLocalTime {
    int64_t eventDate = 0;
    unsigned weekday = 0;  // 0 Sunday
    int64_t hour = 0;
    int64_t hourMinute = 0;
};

EventLocalTime EventLocalTimeOf(int64_t eventMillis, int32_t utcOffsetSeconds) {
    EventLocalTime time;
    // The date comes from the unshifted time and can therefore differ from the local weekday:
    // Monday 23:30 UTC with an offset of 7200 keeps Monday's date, but gives weekday 2 (Tuesday)
    // and hourMinute 130.
    time.eventDate = EventDateNumberOf(EventDayOf(eventMillis));
    const EventMillis local = EventTimeOf(eventMillis) + std::chrono::seconds(utcOffsetSeconds);
    const std::chrono::sys_days localDay = std::chrono::floor<std::chrono::days>(local);
    time.weekday = std::chrono::weekday(localDay).c_encoding();
    // localDay was floored, so the difference is never negative and stays below 1440 minutes:
    // 13:05 is 785 minutes, which gives hour 13 and hourMinute 1305.
    const auto sinceMidnight = std::chrono::floor<std::chrono::minutes>(local - localDay);
    time.hour = sinceMidnight.count() / 60;
    time.hourMinute = time.hour * 100 + sinceMidnight.count() % 60;
    return time;
}

// "1 - Monday", made in the buffer.
std::string_view DayOfWeekText(unsigned weekday, std::array<char, 16>& buffer) {
    // weekday must be 0 to 6, as it is both the array index and the printed digit. The longest
    // text, "3 - Wednesday", takes 13 of the 16 characters. The returned view points into the
    // caller's buffer, which has to outlive it.
    const std::string_view name = SdkEventContextProperties::DayNames[weekday];
    buffer[0] = static_cast<char>('0' + weekday);
    std::memcpy(buffer.data() + 1, " - ", 3);
    std::memcpy(buffer.data() + 4, name.data(), name.size());
    return std::string_view(buffer.data(), 4 + name.size());
}

// The pseudo id, ':' and the session's start.
void AppendSessionId(fmt::memory_buffer& text, std::string_view userPseudoId, int64_t sessionStartMillis) {
    text.append(userPseudoId.data(), userPseudoId.data() + userPseudoId.size());
    text.push_back(':');
    // The longest 64-bit value needs 20 characters with its sign, so the conversion always fits
    // and its error is not looked at.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), sessionStartMillis);
    text.append(digits, end);
}

}  // namespace

SdkRetentionProperties SdkRetentionProperties::Of(int64_t firstOpenMillis, int64_t eventMillis) {
    SdkRetentionProperties retention;
    retention.InstallDay = EventDateNumberOf(EventDayOf(firstOpenMillis));
    // InstallDay is already set here, so an event stamped before the first open, for example after
    // the clock was set back, still carries it with three zero counts.
    if (eventMillis < firstOpenMillis) return retention;
    // Days count UTC midnights crossed, while hours and minutes count elapsed time: a first open
    // at 23:50 and an event at 00:10 give day 1, hour 0, minute 20.
    const int64_t days = (EventDayOf(eventMillis) - EventDayOf(firstOpenMillis)).count();
    const int64_t minutes = (eventMillis - firstOpenMillis) / 60'000;
    // 5,260,320 minutes are exactly 3653 days. The day check still matters within the last minute:
    // 3653 days and 40 seconds after a first open at 23:59:30 is day 3654, though the minutes have
    // not passed their limit.
    if (minutes > MaxRetentionMinutes || days > MaxRetentionDays) return retention;
    retention.RetentionDay = days;
    retention.RetentionHour = (eventMillis - firstOpenMillis) / 3'600'000;
    retention.RetentionMinute = minutes;
    return retention;
}

SdkEventContextProperties SdkEventContextProperties::Of(std::string_view userPseudoId,
                                                        int64_t sessionStartMillis, int64_t eventMillis,
                                                        int32_t utcOffsetSeconds) {
    SdkEventContextProperties context;
    const EventLocalTime time = EventLocalTimeOf(eventMillis, utcOffsetSeconds);
    context.EventDate = time.eventDate;
    std::array<char, 16> dayOfWeek{};
    context.EventLocalDayOfWeek = std::string(DayOfWeekText(time.weekday, dayOfWeek));
    context.EventLocalHour = time.hour;
    context.EventLocalHourMinute = time.hourMinute;
    fmt::memory_buffer sessionId;
    AppendSessionId(sessionId, userPseudoId, sessionStartMillis);
    context.SessionId = fmt::to_string(sessionId);
    return context;
}

// Both sinks go through the same calls, so the counter sees exactly the members that the writer
// puts out. A field added here belongs in the structs' Of functions as well, because the two
// routes share only the helpers.
template <class JsonSink>
void WriteRetentionAndContextFields(JsonSink& writer, int64_t firstOpenMillis, std::string_view userPseudoId,
                                    int64_t sessionStartMillis, int64_t eventMillis,
                                    int32_t timezoneOffsetSeconds) {
    const SdkRetentionProperties retention = SdkRetentionProperties::Of(firstOpenMillis, eventMillis);
    writer.Key("install_day");
    writer.Integer(retention.InstallDay);
    writer.Key("retention_day");
    writer.Integer(retention.RetentionDay);
    writer.Key("retention_hour");
    writer.Integer(retention.RetentionHour);
    writer.Key("retention_minute");
    writer.Integer(retention.RetentionMinute);
    const EventLocalTime time = EventLocalTimeOf(eventMillis, timezoneOffsetSeconds);
    writer.Key("event_date");
    writer.Integer(time.eventDate);
    // The texts are made in buffers on the stack.
    std::array<char, 16> dayOfWeek{};
    writer.Key("event_local_day_of_week");
    writer.String(DayOfWeekText(time.weekday, dayOfWeek));
    writer.Key("event_local_hour");
    writer.Integer(time.hour);
    writer.Key("event_local_hour_minute");
    writer.Integer(time.hourMinute);
    fmt::memory_buffer sessionId;
    AppendSessionId(sessionId, userPseudoId, sessionStartMillis);
    writer.Key("session_id");
    writer.String(std::string_view(sessionId.data(), sessionId.size()));
}

// The template's body is in this source file, so other files can link only against the sink types
// instantiated here; a further sink needs its own line.
template void WriteRetentionAndContextFields(engine::json::CompactJsonWriter&, int64_t, std::string_view,
                                             int64_t, int64_t, int32_t);
template void WriteRetentionAndContextFields(engine::json::JsonSizeCounter&, int64_t, std::string_view,
                                             int64_t, int64_t, int32_t);

}  // namespace game
