/*
 * Turns floats into short invariant-culture text, mostly by way of a scaled and rounded 64-bit
 * integer. Format divides that integer back and applies a format string, while AppendFormatted
 * writes its digits by hand; both fall back to plain text when the value is not finite or the
 * integer does not fit. FormatWithDecimalPlaces allows more decimals and rounds as a double
 * instead.
 */
#include "ui/widgets/compact_number_formatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/rounding.h"

namespace game {

namespace {

// Indexed by precision, as is kScales: entry 2 pairs "0.##" with 100. The clamp in GetPrecision
// keeps both lookups in bounds.
constexpr std::array<const char*, 3> kFormats{"0", "0.#", "0.##"};
constexpr std::array<int32_t, 3> kScales{1, 10, 100};
constexpr int32_t kMaxDecimalPlaces = 15;
// 2^63: the first double beyond the 64-bit range (every double below it converts).
constexpr double kInt64Limit = 9223372036854775808.0;

std::string PlainText(float value) {
    return engine::FormatNumber(value, "", engine::Culture::Invariant());
}

// The value times the scale of precision, rounded halves away from zero, when it fits 64 bits.
std::optional<int64_t> ScaledInteger(float value, int32_t precision) {
    // Widened to double before scaling, so the product is not rounded to float first: 1.25 at
    // precision 1 gives 12.5, which rounds to 13 and is shown as 1.3.
    const double scaled = std::round(static_cast<double>(value) * kScales[static_cast<size_t>(precision)]);
    // The upper test also rejects 2^63 itself, which int64_t cannot hold, while -2^63 fits and
    // passes.
    if (!std::isfinite(scaled) || scaled >= kInt64Limit || scaled < -kInt64Limit) return std::nullopt;
    return static_cast<int64_t>(scaled);
}

}  // namespace

int32_t CompactNumberFormatter::GetPrecision(int32_t places) {
    return std::clamp(places, 0, 2);
}

int64_t CompactNumberFormatter::RoundToScaledInteger(float value, int32_t maxDecimalPlaces) {
    if (std::isnan(value)) return 0;
    if (std::optional<int64_t> scaled = ScaledInteger(value, GetPrecision(maxDecimalPlaces))) return *scaled;
    // Infinities arrive here too, and their sign picks the end of the range.
    return value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

std::string CompactNumberFormatter::Format(float value, int32_t maxDecimalPlaces) {
    if (!std::isfinite(value)) return PlainText(value);
    const int32_t precision = GetPrecision(maxDecimalPlaces);
    const std::optional<int64_t> scaled = ScaledInteger(value, precision);
    if (!scaled) return PlainText(value);
    const double rounded = static_cast<double>(*scaled) / kScales[static_cast<size_t>(precision)];
    return engine::FormatNumber(rounded, kFormats[static_cast<size_t>(precision)],
                                engine::Culture::Invariant());
}

void CompactNumberFormatter::AppendFormatted(std::string& text, float value, int32_t maxDecimalPlaces) {
    const int32_t precision = GetPrecision(maxDecimalPlaces);
    const std::optional<int64_t> scaled =
        std::isfinite(value) ? ScaledInteger(value, precision) : std::optional<int64_t>();
    if (!scaled) {
        text.append(Format(value, maxDecimalPlaces));
        return;
    }
    // The digits of the scaled integer, last first; the unsigned magnitude also holds the 64-bit minimum.
    const auto magnitude = *scaled < 0 ? 0 - static_cast<uint64_t>(*scaled) : static_cast<uint64_t>(*scaled);
    const auto scale = static_cast<uint64_t>(kScales[static_cast<size_t>(precision)]);
    uint64_t whole = magnitude / scale;
    uint64_t fraction = magnitude % scale;
    // At most 19 digits, a point and a sign are stored, 21 characters in all.
    std::array<char, 24> digits{};
    size_t count = 0;
    int32_t places = precision;
    // For -12.5 at precision 2 the scaled integer is -1250, so whole is 12 and fraction 50. One
    // zero is dropped, the buffer receives 5, point, 2, 1, minus, and reading it backwards gives
    // "-12.5".
    while (places > 0 && fraction % 10 == 0) {  // trailing zero decimals are dropped
        fraction /= 10;
        --places;
    }
    for (; places > 0; --places, fraction /= 10) digits[count++] = static_cast<char>('0' + fraction % 10);
    // No stored decimals means no point, so 3.0 is written as "3".
    if (count > 0) digits[count++] = '.';
    // Runs at least once, so a whole part of zero still writes its digit, as in "0.5".
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (*scaled < 0) digits[count++] = '-';
    while (count > 0) text.push_back(digits[--count]);
}

// Tests the largest unit first: 2,500,000 becomes "2.5M" and 1,250 becomes "1.25k".
std::string CompactNumberFormatter::FormatAbbreviated(float value) {
    if (value >= 1'000'000.0f) return Format(value / 1'000'000.0f, 2) + "M";
    if (value >= 1'000.0f) return Format(value / 1'000.0f, 2) + "k";
    return Format(value, 2);
}

double CompactNumberFormatter::RoundToDecimalPlaces(float value, int32_t places) {
    return engine::RoundHalfAwayFromZero(static_cast<double>(value),
                                         std::clamp(places, 0, kMaxDecimalPlaces));
}

std::string CompactNumberFormatter::FormatWithDecimalPlaces(float value, int32_t decimalPlaces) {
    if (!std::isfinite(value)) return PlainText(value);
    const int32_t places = std::clamp(decimalPlaces, 0, kMaxDecimalPlaces);
    // Three places give "0.###", where each # shows a digit only if it is needed.
    const std::string format = places < 1 ? "0" : "0." + std::string(static_cast<size_t>(places), '#');
    return engine::FormatNumber(RoundToDecimalPlaces(value, places), format, engine::Culture::Invariant());
}

}  // namespace game
