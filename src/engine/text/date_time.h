#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar moment in ticks of 100 ns since 0001-01-01 00:00:00, proleptic Gregorian, up to the end of
// year 9999. Comparisons look at the ticks only, whatever the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside the calendar.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // The clock behind UtcNow/Now/Today. Without a provider the installed device clock and its zone are used;
    // each host's boot clears the provider.
    static void SetNowProvider(std::function<std::chrono::system_clock::time_point()> utc,
                               std::function<int()> offsetMinutes);
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // The local zone's offset from UTC now, in minutes.
    static int UtcOffsetMinutes();

    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results outside the calendar throw std::out_of_range. Fractions below one tick are dropped.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is clamped to the length of the resulting month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Local values move by the current offset; values already of the target kind stay; unspecified ones
    // are taken as the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Local values are converted to UTC first; UTC and unspecified ones are read as UTC.
    std::chrono::system_clock::time_point ToTimePoint() const;
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Standard ("d", "G", "s", "o", ...) or custom ("yyyy-MM-dd HH:mm:ss") pattern; an empty pattern is
    // "G". A malformed pattern throws FormatError.
    std::string Format(std::string_view pattern, const Culture& culture = Culture::Current()) const;
    std::string ToString() const { return Format("G"); }

    // The text must match the pattern whole; no white space is allowed around it. Throws FormatError.
    static DateTime ParseExact(std::string_view text, std::string_view pattern, const Culture& culture);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                                 const Culture& culture);
    // Lenient reading: the culture's short date or "yyyy-M-d", optionally followed (after a space or "T")
    // by "H:mm[:ss[.fffffff]]" and an optional AM/PM designator; white space around is allowed.
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture);

private:
    int64_t UtcTicks() const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
