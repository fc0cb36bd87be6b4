/*
 * Turns integers and floating-point values into text by way of their decimal digits. Each
 * FormatNumber overload packs its value into a NumberSource, the floating-point ones after dealing
 * with NaN and infinity. FormatSource then reads the pattern: a letter with optional digits goes
 * to FormatStandard, anything else to FormatCustomNumber. The helpers rely on one reading of
 * DecimalDigits: scale is the position of the decimal point among the digits, so 1234.5 is "12345"
 * with scale 4 and 0.05 is "5" with scale -1.
 */
#include "engine/text/number_format.h"

#include <cmath>
#include <optional>

#include "engine/text/custom_number_format.h"
#include "engine/text/decimal_digits.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

struct StandardFormat {
    char letter;
    int precision;  // -1 when the pattern gives none
};

// A letter followed by at most nine digits is a standard pattern; anything else is custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', -1};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    if (format.size() > 10) return std::nullopt;
    int precision = -1;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        // The -1 lasts until a digit is read, so "D" gives -1 but "D0" gives 0, and "D12" goes
        // from -1 to 1 to 12. The length limit above leaves at most nine digits, which fit an int.
        precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
    }
    // Clearing this bit upper-cases an ASCII letter, so "n0" and "N0" are the same pattern.
    return StandardFormat{static_cast<char>(letter & ~0x20), precision};
}

std::string SignFor(const DecimalDigits& number, const Culture& culture) {
    return number.negative && !number.IsZero() ? culture.negativeSign : std::string();
}

// With a scale of 0 or less the loop adds nothing and the whole part becomes "0", as for 0.05.
std::string IntegerDigits(const DecimalDigits& number) {
    std::string out;
    for (int i = 0; i < number.scale; ++i) out += number.DigitAt(i);
    return out.empty() ? "0" : out;
}

std::string Grouped(const std::string& integerDigits, const Culture& culture) {
    std::string out;
    const size_t count = integerDigits.size();
    for (size_t i = 0; i < count; ++i) {
        out += integerDigits[i];
        // Counted from the right end: in "1234567" a separator follows the 1 (six digits left) and
        // the 4 (three left), and none follows the last digit.
        const size_t remaining = count - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string FixedPoint(DecimalDigits number, int decimals, bool grouped, const Culture& culture) {
    // Rounding precedes the sign and the digits because it can change both: at one decimal -0.04
    // loses its minus sign, and 9.96 becomes 10.0 with a larger scale.
    number.RoundToDecimals(decimals);
    std::string out = SignFor(number, culture);
    const std::string integer = IntegerDigits(number);
    out += grouped ? Grouped(integer, culture) : integer;
    if (decimals > 0) {
        out += culture.decimalSeparator;
        // The position can be negative: 0.05 at two decimals asks for positions -1 and 0, which
        // must give '0' and '5'.
        for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.scale + i);
    }
    return out;
}

// Plain digits while the point stays near them, else "d.dddE+xx".
std::string General(const DecimalDigits& number, int maxDigits, const Culture& culture) {
    if (number.IsZero()) return "0";
    std::string out = SignFor(number, culture);
    const int count = static_cast<int>(number.digits.size());
    // The value 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes
    // "1E-05".
    if (number.scale > maxDigits || number.scale < -3) {
        out += number.digits[0];
        if (count > 1) out += culture.decimalSeparator + number.digits.substr(1);
        const int exponent = number.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        out += (power.size() < 2 ? "0" : "") + power;
        return out;
    }
    out += IntegerDigits(number);
    if (count > number.scale) {
        out += culture.decimalSeparator;
        for (int i = number.scale; i < count; ++i) out += number.DigitAt(i);
    }
    return out;
}

// How one kind of number provides its digits.
struct NumberSource {
    DecimalDigits exact;
    bool integer = false;
    int customPrecision = 0;  // significant digits kept before a custom pattern; 0 = all
    DecimalDigits shortest;   // for "G" without precision
};

std::string FormatStandard(const NumberSource& source, StandardFormat format, const Culture& culture) {
    const int decimals = format.precision < 0 ? culture.numberDecimalDigits : format.precision;
    switch (format.letter) {
        case 'D': {
            if (!source.integer) throw FormatError("\"D\" needs an integer");
            std::string digits = source.exact.IsZero() ? "0" : IntegerDigits(source.exact);
            // Zeros go in before the sign is added, so the precision counts digits alone: -5 with
            // "D3" gives "-005".
            if (static_cast<int>(digits.size()) < format.precision) {
                digits.insert(0, static_cast<size_t>(format.precision) - digits.size(), '0');
            }
            return SignFor(source.exact, culture) + digits;
        }
        case 'N':
            return FixedPoint(source.exact, decimals, true, culture);
        case 'F':
            return FixedPoint(source.exact, decimals, false, culture);
        case 'G': {
            if (format.precision <= 0) {
                // An integer's own scale as the limit means it can never exceed that limit, so
                // large integers are written in full without an exponent.
                if (source.integer)
                    return General(source.exact, static_cast<int>(source.exact.scale), culture);
                return General(source.shortest, std::max(static_cast<int>(source.shortest.digits.size()), 15),
                               culture);
            }
            // Works on a copy, since the source is shared and const. For 1234.5, "G2" keeps "12"
            // at scale 4, which is above the limit of 2, so the result is "1.2E+03".
            DecimalDigits rounded = source.exact;
            rounded.RoundToSignificant(format.precision);
            return General(rounded, format.precision, culture);
        }
        default:
            throw FormatError("unsupported number format");
    }
}

std::string FormatSource(const NumberSource& source, std::string_view format, const Culture& culture) {
    if (const auto standard = ParseStandard(format)) return FormatStandard(source, *standard, culture);
    DecimalDigits number = source.exact;
    if (source.customPrecision > 0) number.RoundToSignificant(source.customPrecision);
    return FormatCustomNumber(number, format, culture);
}

// Runs before the pattern is looked at, so NaN and infinities give the culture's symbol even with
// a pattern that would otherwise throw.
template <class Float>
std::optional<std::string> NonFinite(Float value, const Culture& culture) {
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinity : culture.negativeInfinity;
    return std::nullopt;
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture) {
    // Negation is done in unsigned arithmetic because the lowest int64_t has no positive
    // counterpart; it wraps to the right magnitude, 2^63.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    NumberSource source{DecimalDigits::FromInteger(magnitude, value < 0), true, 0, {}};
    return FormatSource(source, format, culture);
}

std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture) {
    NumberSource source{DecimalDigits::FromInteger(value, false), true, 0, {}};
    return FormatSource(source, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    if (auto text = NonFinite(value, culture)) return *text;
    NumberSource source{DecimalDigits::Exact(value), false, 15, DecimalDigits::Shortest(value)};
    return FormatSource(source, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    if (auto text = NonFinite(value, culture)) return *text;
    NumberSource source{DecimalDigits::Exact(value), false, 7, DecimalDigits::Shortest(value)};
    return FormatSource(source, format, culture);
}

}  // namespace engine
