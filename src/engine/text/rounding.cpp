#include "engine/text/rounding.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

double Power10(int decimals) {
    if (decimals < 0 || decimals > 15) throw std::out_of_range("rounding decimals must be 0 to 15");
    double power = 1.0;
    for (int i = 0; i < decimals; ++i) power *= 10.0;
    return power;
}

template <class RoundWhole>
double RoundScaled(double value, int decimals, RoundWhole roundWhole) {
    const double power = Power10(decimals);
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
        return std::fabs(x - std::trunc(x)) == 0.5 ? 2.0 * std::round(x / 2.0) : nearest;
    });
}

}  // namespace engine
