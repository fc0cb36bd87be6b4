#pragma once

namespace engine {

// Rounds to `decimals` places (0 to 15) the way the scaled value falls: 2.5 -> 3, -2.5 -> -3.
// Values of 1e16 and above in size are returned unchanged; other decimals throw std::out_of_range.
double RoundHalfAwayFromZero(double value, int decimals = 0);
// As above with halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
double RoundHalfToEven(double value, int decimals = 0);

}  // namespace engine
