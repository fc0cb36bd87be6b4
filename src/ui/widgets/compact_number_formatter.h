#pragma once

#include <cstdint>
#include <string>

namespace game {

// Short invariant-culture texts of float values (damage, healing, stats, prices, counters): at most a
// given number of decimals, no trailing zeros, optionally abbreviated with "k" and "M". Never throws: a
// non-finite value, and one whose scaled value leaves the 64-bit range, is written as it stands ("NaN",
// "1E+30").
class CompactNumberFormatter {
public:
    CompactNumberFormatter() = delete;

    // The number of decimals with which the equipment screens show stat values.
    static constexpr int32_t EquipmentStatDecimalPlaces = 3;

    // Rounded (halves away from zero) to maxDecimalPlaces clamped to [0, 2].
    static std::string Format(float value, int32_t maxDecimalPlaces);
    // Format's text appended to text; allocates nothing while text has the room (per-frame labels).
    static void AppendFormatted(std::string& text, float value, int32_t maxDecimalPlaces);
    // From 1,000,000 "M" and from 1,000 "k" (after dividing), two decimals at most; negative values are
    // never abbreviated.
    static std::string FormatAbbreviated(float value);
    // Up to decimalPlaces (clamped to [0, 15]) decimals, halves away from zero, trailing zeros dropped.
    static std::string FormatWithDecimalPlaces(float value, int32_t decimalPlaces);
    // The value rounded to the clamped precision times its scale (1, 10 or 100); saturates at the ends of
    // the 64-bit range, and NaN gives 0.
    static int64_t RoundToScaledInteger(float value, int32_t maxDecimalPlaces);
    // places clamped to [0, 15].
    static double RoundToDecimalPlaces(float value, int32_t places);
    // places clamped to [0, 2].
    static int32_t GetPrecision(int32_t places);
};

}  // namespace game
