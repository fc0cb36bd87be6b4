/*
 * Parses the development clock's start time and builds the clocks that the job installs.
 * ParseClockOption checks the fixed layout, then the zone, and takes the offset off the local time
 * to get UTC; MakeJobClocks starts the stepped clock from that result and lays the day shift over
 * it.
 */
#include "app/clock_option.h"

#include <cstdint>
#include <stdexcept>

#include "engine/text/date_time.h"

namespace app {
namespace {

constexpr int kLongestOffsetMinutes = 14 * 60;
// With --clock-days up to a hundred years on top, the clock stays well inside the system clock's range
// (to 2262).
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2100;

// The number of the `count` digits at `at`; none when one is missing or not a digit.
std::optional<int> ReadDigits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool HasAt(std::string_view text, size_t at, char c) {
    return at < text.size() && text[at] == c;
}

}  // namespace

std::optional<ClockOption> ParseClockOption(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss, then Z or +HH:MM / -HH:MM.
    const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2),
               second = ReadDigits(text, 17, 2);
    // The digits are read at fixed places, so the separators between them are checked on their
    // own. The year limits apply to the local year as written.
    if (!year || !month || !day || !hour || !minute || !second || !HasAt(text, 4, '-') ||
        !HasAt(text, 7, '-') || !HasAt(text, 10, 'T') || !HasAt(text, 13, ':') || !HasAt(text, 16, ':') ||
        *year < kFirstYear || *year > kLastYear)
        return std::nullopt;
    ClockOption clock;
    // The seconds' digits reach up to position 18 and were read, so 19 is at most the end of the
    // text and substr cannot throw.
    const std::string_view zone = text.substr(19);
    if (zone != "Z") {
        const auto offsetHours = ReadDigits(zone, 1, 2), offsetMinutes = ReadDigits(zone, 4, 2);
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !offsetHours ||
            !offsetMinutes || *offsetMinutes > 59)
            return std::nullopt;
        // +07:00 gives 420 minutes; +14:00 gives 840, the most accepted, so +14:01 is refused.
        const int minutes = *offsetHours * 60 + *offsetMinutes;
        if (minutes > kLongestOffsetMinutes) return std::nullopt;
        clock.utcOffset = std::chrono::minutes{zone[0] == '-' ? -minutes : minutes};
    }
    try {
        const engine::DateTime local(*year, *month, *day, *hour, *minute, *second);
        // Local time minus the offset is UTC: 07:59 at +07:00 gives 00:59, and 07:59 at -03:30
        // gives 11:29.
        clock.utc = local.ToTimePoint() - clock.utcOffset;
    } catch (const std::out_of_range&) {
        return std::nullopt;  // no such date or time
    }
    return clock;
}

JobClocks MakeJobClocks(const std::optional<ClockOption>& clock, const std::optional<int32_t>& clockDays) {
    JobClocks clocks;
    if (clock) {
        clocks.stepped = std::make_shared<engine::FakeDeviceClock>(clock->utc, clock->utcOffset);
        // The same object in both places: stepping it moves the device clock, also when a day
        // shift is wrapped around it below.
        clocks.device = clocks.stepped;
    }
    if (clockDays)
        clocks.device =
            std::make_shared<engine::ShiftedDeviceClock>(clocks.device, std::chrono::days{*clockDays});
    return clocks;
}

}  // namespace app
