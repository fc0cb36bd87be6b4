#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A finite number as its decimal digits: value = 0.d1d2d3... x 10^scale, sign apart.
// `digits` has no leading or trailing zeros; an empty string is zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    static DecimalDigits FromInteger(uint64_t magnitude, bool negative);
    // Every digit of the double's exact binary value.
    static DecimalDigits Exact(double value);
    // The shortest digits that read back as the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // Keeps `count` significant digits, halves away from zero.
    void RoundToSignificant(int count);
    // Keeps `decimals` digits after the point, halves away from zero.
    void RoundToDecimals(int decimals) { RoundToSignificant(scale + decimals); }
    // The digit at `index` (0 = first significant digit); '0' beyond the stored digits.
    char DigitAt(int index) const {
        if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
        return digits[static_cast<size_t>(index)];
    }
};

}  // namespace engine
