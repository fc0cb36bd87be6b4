/*
 * Rounds doubles to a number of decimals and converts them to integers without undefined casts.
 * Both rounding functions pass their whole-number rule to RoundScaled, which scales up, applies it
 * and scales back; both conversions share SaturateTo.
 */
#include "engine/text/rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

double Power10(int decimals) {
    if (decimals < 0 || decimals > 15) throw std::out_of_range("rounding decimals must be 0 to 15");
    double power = 1.0;
    for (int i = 0; i < decimals; ++i) power *= 10.0;
    return power;
}

// The bounds are compared as doubles: the upper one, 2^31 or 2^63, is exact there, and every double below
// it truncates into range.
template <class Int>
Int SaturateTo(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kPastHighest = -kLowest;
    if (value <= kLowest) return std::numeric_limits<Int>::min();
    if (value >= kPastHighest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

template <class RoundWhole>
double RoundScaled(double value, int decimals, RoundWhole roundWhole) {
    const double power = Power10(decimals);
    // Written as a negation so that NaN is returned here too. Doubles this large have no fraction
    // left to round.
    if (!(std::fabs(value) < 1e16)) return value;
    return roundWhole(value * power) / power;
}

}  // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    return RoundScaled(value, decimals, [](double x) { return std::round(x); });
}

double RoundHalfToEven(double value, int decimals) {
    return RoundScaled(value, decimals, [](double x) {
        const double nearest = std::round(x);
        // On a tie, halving avoids a second tie: 2.5 / 2 = 1.25 rounds to 1 and gives 2, while 3.5
        // / 2 = 1.75 rounds to 2 and gives 4.
        return std::fabs(x - std::trunc(x)) == 0.5 ? 2.0 * std::round(x / 2.0) : nearest;
    });
}

int32_t SaturateToInt32(double value) {
    return SaturateTo<int32_t>(value);
}

int64_t SaturateToInt64(double value) {
    return SaturateTo<int64_t>(value);
}

int32_t RoundHalfToEvenToInt32(double value) {
    return SaturateToInt32(RoundHalfToEven(value));
}

}  // namespace engine
