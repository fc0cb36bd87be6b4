/*
 * Declares a value type around one signed 64-bit tick count, from which the components, totals and
 * comparisons are derived. Integer constructors and the From functions turn units into ticks, and
 * the accessors divide them back out. Arithmetic returns new spans, and the compound operators are
 * built on it.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    // Each larger unit is a multiple of the one before it, which makes a day 864,000,000,000
    // ticks. The type is int64_t, so products with these constants are computed in 64 bits.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is not silently taken as a number of ticks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Throws std::out_of_range when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    // Parts need not be normalized: 90 minutes reads back as 1 hour and 30 minutes.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    // Fractions below one tick are dropped; NaN or an overflowing value throws std::out_of_range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder drops whole days, so 25 hours gives 1 here and 1 from Days(). For -90 minutes,
    // Hours() is -1 and Minutes() is -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The Total functions give the whole span in one unit with its fraction: 90 minutes is 1.5
    // total hours, while Hours() gives 1.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;

    // Overflow throws std::out_of_range.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator/(TimeSpan a, double divisor);
    // The sum is computed before the assignment, so an overflow throws and leaves this span
    // unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    // Compares the tick counts; the defaulted operator also brings in == and !=.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
