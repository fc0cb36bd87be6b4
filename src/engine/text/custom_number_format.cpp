/*
 * Formats a decimal number on a placeholder pattern in two passes over one scanner. The first pass
 * counts placeholders and works out grouping and power-of-ten scaling; the number is then scaled,
 * rounded and split into integer and fraction digits. The second pass copies literals and fills
 * the placeholders from those digits, so its counting must match the first.
 */
#include "engine/text/custom_number_format.h"

#include "engine/text/format_error.h"

namespace engine {
namespace {

// For "#,##0.0#" this holds 4 integer placeholders, an integer minimum of 1, a fraction minimum of
// 1 and maximum of 2, and grouping on.
struct Layout {
    int integerPlaceholders = 0;
    int integerMinimum = 0;
    int fractionMinimum = 0;
    int fractionMaximum = 0;
    bool grouping = false;
    int scaleShift = 0;  // powers of ten added by "%" and removed by scaling commas
};

// Calls `literal` for each literal character and `token` for each formatting character, in order.
template <class Literal, class Token>
void Walk(std::string_view format, Literal literal, Token token) {
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // The other kind of quote is literal inside; an unclosed quote runs to the end of the
            // pattern.
            for (++i; i < format.size() && format[i] != c; ++i) literal(format[i]);
        } else if (c == '\\') {
            if (++i < format.size()) literal(format[i]);
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            token(c);
        } else if (c == ';') {
            throw FormatError("pattern sections are not supported");
        } else {
            literal(c);
        }
    }
}

Layout Measure(std::string_view format) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    Walk(
        format, [](char) {},
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (afterPoint) {
                        ++layout.fractionMaximum;
                        // A zero makes the fraction places up to it mandatory: ".#0" needs two
                        // digits.
                        if (c == '0') layout.fractionMinimum = layout.fractionMaximum;
                    } else {
                        // A comma groups only when another integer placeholder follows it.
                        if (pendingCommas > 0) layout.grouping = true;
                        pendingCommas = 0;
                        if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
                        ++layout.integerPlaceholders;
                    }
                    break;
                case '.':
                    // Commas right before the point scale instead: "0,,.0" shifts by -6, so
                    // 1234567 prints as 1.2.
                    if (!afterPoint) layout.scaleShift -= 3 * pendingCommas;
                    pendingCommas = 0;
                    afterPoint = true;
                    break;
                case ',':
                    if (!afterPoint && layout.integerPlaceholders > 0) ++pendingCommas;
                    break;
                case '%':
                    layout.scaleShift += 2;
                    break;
            }
        });
    // Without a point, the end of the pattern takes its place: "0," shows 5000 as 5.
    if (!afterPoint) layout.scaleShift -= 3 * pendingCommas;
    if (firstZero >= 0) layout.integerMinimum = layout.integerPlaceholders - firstZero;
    return layout;
}

}  // namespace

std::string FormatCustomNumber(DecimalDigits number, std::string_view format, const Culture& culture) {
    const Layout layout = Measure(format);
    if (!number.IsZero()) number.scale += layout.scaleShift;
    // Rounding follows scaling, so 0.125 on "0.0%" is rounded as 12.5, not as 0.1.
    number.RoundToDecimals(layout.fractionMaximum);

    std::string integer;
    for (int i = 0; i < number.scale; ++i) integer += number.DigitAt(i);
    if (static_cast<int>(integer.size()) < layout.integerMinimum) {
        integer.insert(0, static_cast<size_t>(layout.integerMinimum) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < layout.fractionMaximum; ++i) fraction += number.DigitAt(number.scale + i);
    // Optional trailing zeros go: 1.5 on "0.0##" has the fraction "500", cut to "5".
    while (static_cast<int>(fraction.size()) > layout.fractionMinimum && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Tested after rounding, so a negative number that rounds to zero gets no sign.
    std::string out = number.negative && !number.IsZero() ? culture.negativeSign : "";
    const int integerLength = static_cast<int>(integer.size());
    // Appends the integer digit `position` (0 <= position < integerLength) places left of the point, with its
    // group separator.
    auto appendIntegerDigit = [&](int position) {
        out += integer[static_cast<size_t>(integerLength - 1 - position)];
        // The separator follows its digit: in 1234 the 1 stands at position 3 and yields "1,".
        if (layout.grouping && position > 0 && position % 3 == 0) out += culture.groupSeparator;
    };
    bool overflowWritten = false;
    // Digits beyond the placeholders go where the first placeholder or the point stands.
    auto appendOverflow = [&] {
        if (overflowWritten) return;
        overflowWritten = true;
        // 12345 on "#,##0" has five digits for four placeholders: the 1 is written here, the
        // placeholders write the rest, giving 12,345.
        for (int position = integerLength - 1; position >= layout.integerPlaceholders; --position) {
            appendIntegerDigit(position);
        }
    };
    int integerIndex = 0;
    size_t fractionIndex = 0;
    bool afterPoint = false;
    Walk(
        format, [&](char c) { out += c; },
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (afterPoint) {
                        if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
                        ++fractionIndex;
                    } else {
                        appendOverflow();
                        const int position = layout.integerPlaceholders - 1 - integerIndex++;
                        // Placeholders beyond the number's first digit write nothing. Required
                        // zeros were already padded in, so 7 gives 007 on "000" but 7 on "###".
                        if (position < integerLength) appendIntegerDigit(position);
                    }
                    break;
                case '.':
                    if (afterPoint) break;
                    appendOverflow();
                    afterPoint = true;
                    // An empty fraction drops the separator too: 5 on "0.##" prints as 5.
                    if (!fraction.empty()) out += culture.decimalSeparator;
                    break;
                case '%':
                    out += '%';
                    break;
            }
        });
    return out;
}

}  // namespace engine
