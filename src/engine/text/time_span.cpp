/*
 * Builds, combines and prints tick-based durations, with range checks on the way in. Integer parts
 * go through the checked add and multiply helpers, while unit conversions and scaling by a factor
 * go through double and meet in FromDoubleTicks. A result that does not fit in 64 bits throws
 * std::out_of_range instead of wrapping. ToString works on an unsigned magnitude.
 */
#include "engine/text/time_span.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

TimeSpan FromDoubleTicks(double ticks) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The range is half open: -2^63 is a valid int64_t, 2^63 is not. The test must come before the
    // cast, since converting NaN or an out-of-range double to an integer is undefined behavior.
    if (std::isnan(ticks) || ticks >= limit || ticks < -limit) throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    return FromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("TimeSpan overflow");
    return sum;
}

int64_t CheckedMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::out_of_range("TimeSpan overflow");
    return product;
}

// Needs a value from 0 to 99; ToString passes remainders below 24 or 60.
void AppendTwoDigits(std::string& out, int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Parts may be negative or exceed their usual range: 1 day and -1 hour make 23 hours. The running
// sum is checked at each step, so it throws on an intermediate overflow even if a later negative
// part would bring the total back.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t ticks = CheckedMultiply(days, TicksPerDay);
    ticks = CheckedAdd(ticks, CheckedMultiply(hours, TicksPerHour));
    ticks = CheckedAdd(ticks, CheckedMultiply(minutes, TicksPerMinute));
    ticks = CheckedAdd(ticks, CheckedMultiply(seconds, TicksPerSecond));
    ticks_ = CheckedAdd(ticks, CheckedMultiply(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

// The most negative span has no positive counterpart, so the negation throws for it.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(CheckedAdd(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference = 0;
    // Subtracts directly rather than adding the negated b: -1 tick minus the smallest span fits,
    // though negating that span would throw.
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(difference);
}

TimeSpan operator-(TimeSpan a) {
    if (a.ticks_ == std::numeric_limits<int64_t>::min()) throw std::out_of_range("TimeSpan overflow");
    return TimeSpan(-a.ticks_);
}

// The ticks pass through double, which holds integers exactly only up to 2^53, about 28.5 years of
// ticks; longer spans may be rounded even with factor 1.
TimeSpan operator*(TimeSpan a, double factor) {
    return FromDoubleTicks(static_cast<double>(a.ticks_) * factor);
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (divisor == 0.0) throw std::out_of_range("TimeSpan divided by zero");
    return FromDoubleTicks(static_cast<double>(a.ticks_) / divisor);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude in unsigned form so the most negative span prints too.
    uint64_t magnitude = static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) {
        out += '-';
        // Unsigned negation wraps by definition, so the smallest value becomes 2^63, which int64_t
        // could not hold.
        magnitude = 0 - magnitude;
    }
    const uint64_t days = magnitude / TicksPerDay;
    if (days > 0) out += std::to_string(days) + '.';
    AppendTwoDigits(out, static_cast<int64_t>(magnitude / TicksPerHour % 24));
    out += ':';
    AppendTwoDigits(out, static_cast<int64_t>(magnitude / TicksPerMinute % 60));
    out += ':';
    AppendTwoDigits(out, static_cast<int64_t>(magnitude / TicksPerSecond % 60));
    const uint64_t fraction = magnitude % TicksPerSecond;
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        // Pads to seven digits, one per decimal place of a tick: 50 ms leaves 500000 ticks and
        // prints ".0500000".
        out += '.' + std::string(7 - digits.size(), '0') + digits;
    }
    return out;
}

}  // namespace engine
