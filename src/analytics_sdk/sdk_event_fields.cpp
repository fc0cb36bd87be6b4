#include "analytics_sdk/sdk_event_fields.h"

#include <fmt/format.h>

#include <chrono>

namespace game {
namespace {

using EventMillis = std::chrono::sys_time<std::chrono::milliseconds>;

EventMillis EventTimeOf(int64_t unixMillis) {
    return EventMillis(std::chrono::milliseconds(unixMillis));
}

std::chrono::sys_days EventDayOf(int64_t unixMillis) {
    return std::chrono::floor<std::chrono::days>(EventTimeOf(unixMillis));
}

int64_t EventDateNumberOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    return static_cast<int64_t>(static_cast<int>(date.year())) * 10000 +
           static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
}

}  // namespace

SdkRetentionProperties SdkRetentionProperties::Of(int64_t firstOpenMillis, int64_t eventMillis) {
    SdkRetentionProperties retention;
    retention.InstallDay = EventDateNumberOf(EventDayOf(firstOpenMillis));
    if (eventMillis < firstOpenMillis) return retention;
    const int64_t days = (EventDayOf(eventMillis) - EventDayOf(firstOpenMillis)).count();
    const int64_t minutes = (eventMillis - firstOpenMillis) / 60'000;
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
    context.EventDate = EventDateNumberOf(EventDayOf(eventMillis));
    const EventMillis local = EventTimeOf(eventMillis) + std::chrono::seconds(utcOffsetSeconds);
    const std::chrono::sys_days localDay = std::chrono::floor<std::chrono::days>(local);
    const unsigned weekday = std::chrono::weekday(localDay).c_encoding();
    context.EventLocalDayOfWeek = fmt::format("{} - {}", weekday, DayNames[weekday]);
    const auto sinceMidnight = std::chrono::floor<std::chrono::minutes>(local - localDay);
    context.EventLocalHour = sinceMidnight.count() / 60;
    context.EventLocalHourMinute = context.EventLocalHour * 100 + sinceMidnight.count() % 60;
    context.SessionId = fmt::format("{}:{}", userPseudoId, sessionStartMillis);
    return context;
}

void WriteRetentionAndContextFields(engine::json::CompactJsonWriter& writer, int64_t firstOpenMillis,
                                    std::string_view userPseudoId, int64_t sessionStartMillis,
                                    int64_t eventMillis, int32_t timezoneOffsetSeconds) {
    const SdkRetentionProperties retention = SdkRetentionProperties::Of(firstOpenMillis, eventMillis);
    writer.Key("install_day");
    writer.Integer(retention.InstallDay);
    writer.Key("retention_day");
    writer.Integer(retention.RetentionDay);
    writer.Key("retention_hour");
    writer.Integer(retention.RetentionHour);
    writer.Key("retention_minute");
    writer.Integer(retention.RetentionMinute);
    const SdkEventContextProperties context =
        SdkEventContextProperties::Of(userPseudoId, sessionStartMillis, eventMillis, timezoneOffsetSeconds);
    writer.Key("event_date");
    writer.Integer(context.EventDate);
    writer.Key("event_local_day_of_week");
    writer.String(context.EventLocalDayOfWeek);
    writer.Key("event_local_hour");
    writer.Integer(context.EventLocalHour);
    writer.Key("event_local_hour_minute");
    writer.Integer(context.EventLocalHourMinute);
    writer.Key("session_id");
    writer.String(context.SessionId);
}

}  // namespace game
