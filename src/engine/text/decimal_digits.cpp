/*
 * Converts integers and floating-point numbers to decimal digits with a scale, and rounds them.
 * Floating-point input goes through std::to_chars and FromScientific, integers through
 * std::to_string. These paths end in Normalize, as does rounding that drops digits, because IsZero
 * and DigitAt depend on digits without outer zeros.
 */
#include "engine/text/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

void Normalize(DecimalDigits& number) {
    const size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    // A leading zero costs one power of ten, a trailing one costs none: 00120 with scale 3 becomes
    // 12 with scale 1, still 1.2.
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Reads "d.ddde[+-]xx" as written by std::to_chars in scientific form.
DecimalDigits FromScientific(const char* begin, const char* end) {
    DecimalDigits number;
    const char* p = begin;
    if (*p == '-') {
        number.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') number.digits += *p;
    }
    int exponent = 0;
    if (p != end) {
        // The buffer is not terminated: parse only up to end ("+" is not accepted by from_chars).
        const char* digits = p + 1;
        if (digits != end && *digits == '+') ++digits;
        std::from_chars(digits, end, exponent);
    }
    // The point moves in front of the first digit: 1.25e+02 gives 125 with scale 3.
    number.scale = exponent + 1;
    Normalize(number);
    return number;
}

// A template, so that a float reaches the float form of to_chars; widened to double, 0.1f would
// yield 0.10000000149011612.
template <class Float>
DecimalDigits ShortestOf(Float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

}  // namespace

DecimalDigits DecimalDigits::FromInteger(uint64_t magnitude, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    Normalize(number);
    return number;
}

DecimalDigits DecimalDigits::Exact(double value) {
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    // value = m * 2^(binaryExponent - 53) with m < 2^53; the exact decimal form of m * 2^-k has at most
    // 17 + k * log10(5) + 1 significant digits, and an integer at most 309.
    const int fractionBits = 53 - binaryExponent;
    // The factor 7/10 lies just above log10(5). For 0.5, fractionBits is 53 and precision 56;
    // Normalize removes the surplus zeros. Even 771 digits with sign, point and exponent fit the
    // buffer.
    const int precision = fractionBits <= 0 ? 310 : std::min(770, 19 + fractionBits * 7 / 10);
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits DecimalDigits::Shortest(double value) {
    return ShortestOf(value);
}
DecimalDigits DecimalDigits::Shortest(float value) {
    return ShortestOf(value);
}

void DecimalDigits::RoundToSignificant(int count) {
    // The value is then below a tenth of the unit rounded to: 0.004 to one decimal asks for -1
    // digits and gives zero.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    const auto keep = static_cast<size_t>(count);
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        size_t end = keep;  // the carry goes into digits[end - 1]
        while (end > 0 && digits[end - 1] == '9') digits[--end] = '0';
        if (end > 0) {
            ++digits[end - 1];
        } else {
            // The kept digits were all nines, or none were kept: 9.96 to two digits ends as 1 with
            // scale 2, which is 10, and 0.06 to one decimal as 1 with scale 0, which is 0.1.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    Normalize(*this);
}

}  // namespace engine
