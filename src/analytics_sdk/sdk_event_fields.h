#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/compact_json_writer.h"
#include "engine/json/json_size_counter.h"

namespace game {

// How long after the first open an event happened; all three counts are 0 before the first open and
// beyond ten years (3653 days).
struct SdkRetentionProperties {
    static constexpr int64_t MaxRetentionDays = 3653;
    static constexpr int64_t MaxRetentionMinutes = 5'260'320;

    // The first open's UTC date as yyyymmdd.
    int64_t InstallDay = 0;
    int64_t RetentionDay = 0;
    int64_t RetentionHour = 0;
    int64_t RetentionMinute = 0;

    static SdkRetentionProperties Of(int64_t firstOpenMillis, int64_t eventMillis);
};

// When an event happened: its UTC date, and the device's local day and time.
struct SdkEventContextProperties {
    static constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};

    int64_t EventDate = 0;
    // "1 - Monday".
    std::string EventLocalDayOfWeek;
    int64_t EventLocalHour = 0;
    // hour × 100 + minute.
    int64_t EventLocalHourMinute = 0;
    // The pseudo id, ":" and the session's start; one per process.
    std::string SessionId;

    static SdkEventContextProperties Of(std::string_view userPseudoId, int64_t sessionStartMillis,
                                        int64_t eventMillis, int32_t utcOffsetSeconds);
};

// Writes the retention fields, then the event-context fields, in the events' member order ("install_day"
// to "session_id"). JsonSink: engine::json::CompactJsonWriter or engine::json::JsonSizeCounter; allocates
// nothing.
template <class JsonSink>
void WriteRetentionAndContextFields(JsonSink& writer, int64_t firstOpenMillis, std::string_view userPseudoId,
                                    int64_t sessionStartMillis, int64_t eventMillis,
                                    int32_t timezoneOffsetSeconds);

}  // namespace game
