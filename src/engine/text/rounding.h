#pragma once

#include <cstdint>

namespace engine {

// Rounds to `decimals` places (0 to 15) the way the scaled value falls: 2.5 -> 3, -2.5 -> -3.
// Values of 1e16 and above in size are returned unchanged; other decimals throw std::out_of_range.
double RoundHalfAwayFromZero(double value, int decimals = 0);
// As above with halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
double RoundHalfToEven(double value, int decimals = 0);

// Float-to-integer conversions that are defined for every input: the fraction is cut toward zero, NaN
// gives 0 and values past the type's range give its nearest bound. Round first where rounding is wanted.
int32_t SaturateToInt32(double value);
int64_t SaturateToInt64(double value);
// RoundHalfToEven to a whole number, then SaturateToInt32: 2.5 -> 2, 3.5 -> 4, 1e30 -> INT32_MAX.
int32_t RoundHalfToEvenToInt32(double value);

}  // namespace engine
