/*
 * Writes a DateTime as text using a culture's names and separators. Format first expands the
 * pattern, then appends to one string as the pieces arrive; the helpers above it handle padding,
 * offsets and fractions. The fraction helper also looks back at text already appended, so pieces
 * have to be written in pattern order. A malformed pattern surfaces as FormatError and no partial
 * text is returned.
 */
#include <cstdlib>

#include "engine/text/date_time.h"
#include "engine/text/date_time_pattern.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

// A value wider than `width` is written whole. The size test also keeps the unsigned subtraction
// from wrapping.
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

void AppendOffset(std::string& out, int offsetMinutes, int count) {
    // The sign is taken before the magnitude, so -30 minutes keeps its minus as -00:30. An offset
    // of -210 gives -03:30 at count 3, -03 at 2 and -3 at 1.
    out += offsetMinutes < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetMinutes);
    AppendPadded(out, magnitude / 60, count >= 2 ? 2 : 1);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

// "f" and "F" fields: the first `count` digits of the second's fraction.
void AppendFraction(std::string& out, int64_t ticks, int count, bool trimZeros) {
    if (count > 7) throw FormatError("too many fraction digits in date-time pattern");
    std::string digits = std::to_string(ticks % TimeSpan::TicksPerSecond);
    // Leading zeros matter in a fraction: a remainder of 50000 becomes 0050000, and cutting that
    // to three digits gives 005. The cut truncates, so no carry into the seconds can arise.
    digits.insert(0, 7 - digits.size(), '0');
    digits.resize(static_cast<size_t>(count));  // a piece has at least one letter
    if (trimZeros) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // With no digit left, the point written before the field goes too: "12:30:05." becomes
        // "12:30:05".
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

}  // namespace

std::string DateTime::Format(std::string_view pattern, const Culture& culture) const {
    const std::string custom = ExpandDateTimePattern(pattern, culture);
    std::string out;
    const int hour = Hour();
    ForEachDateTimePiece(custom, [&](const DateTimePatternPiece& piece) {
        if (piece.literal) {
            out += piece.letter;
            return;
        }
        const int n = piece.count;
        switch (piece.letter) {
            case 'y':
                // The year 2005 gives 5 for y, 05 for yy and 2005 for yyyy.
                AppendPadded(out, n <= 2 ? Year() % 100 : Year(), n);
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, Month(), n);
                } else {
                    const auto& names = n == 3 ? culture.abbreviatedMonthNames : culture.monthNames;
                    out += names[static_cast<size_t>(Month() - 1)];
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, Day(), n);
                } else {
                    const auto weekday = static_cast<size_t>(DayOfWeek());
                    out += (n == 3 ? culture.abbreviatedDayNames : culture.dayNames)[weekday];
                }
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1. Longer runs of the letter
                // still pad to two digits.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
                break;
            case 'H':
                AppendPadded(out, hour, std::min(n, 2));
                break;
            case 'm':
                AppendPadded(out, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendPadded(out, Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F':
                AppendFraction(out, ticks_, n, piece.letter == 'F');
                break;
            case 't': {
                const std::string& designator = hour < 12 ? culture.amDesignator : culture.pmDesignator;
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'K':
                // A kind that is neither Utc nor Local adds nothing for K, whereas z below writes
                // an offset for it.
                if (kind_ == DateTimeKind::Utc) out += 'Z';
                if (kind_ == DateTimeKind::Local) AppendOffset(out, UtcOffsetMinutes(), 3);
                break;
            case 'z':
                AppendOffset(out, kind_ == DateTimeKind::Utc ? 0 : UtcOffsetMinutes(), n);
                break;
            case ':':
                out += culture.timeSeparator;
                break;
            case '/':
                out += culture.dateSeparator;
                break;
        }
    });
    return out;
}

}  // namespace engine
