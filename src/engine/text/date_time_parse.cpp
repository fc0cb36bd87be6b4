/*
 * Turns text into a DateTime by walking the pattern's pieces and the text side by side.
 * ParseCustom is the common path: it moves one Cursor through the text, ReadField stores what it
 * reads in a Fields, and Build fills the gaps and checks the result. A mismatch travels up as an
 * empty optional, while a malformed pattern throws FormatError. ParseExact turns the first into
 * the second, TryParseExact does the reverse, and TryParse goes through a fixed list of patterns
 * until one fits.
 */
#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/text/date_time.h"
#include "engine/text/date_time_pattern.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

// Digits yields no negative numbers, so -1 cannot be mistaken for a value read from the text.
constexpr int kUnset = -1;

// What the text has given so far. The time parts start at zero, so a date alone means midnight.
struct Fields {
    int year = kUnset;
    int month = kUnset;
    int day = kUnset;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    int weekday = kUnset;
    int meridiem = kUnset;  // 0 = AM, 1 = PM
    bool twelveHour = false;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Reads the text from left to right. at_ never passes the end, since it moves only over characters
// found to be there, and this keeps substr(at_) from throwing. A failed read may leave at_ part
// way, so a Cursor is of no use after its first failure.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }

    bool Take(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) return false;
        at_ += expected.size();
        return true;
    }

    // Exactly `count` digits, or one to two when `count` is 1; at most `count` (at least one) if `upTo`.
    std::optional<int64_t> Digits(int count, bool upTo = false) {
        const int minimum = count == 1 || upTo ? 1 : count;
        const int maximum = count == 1 && !upTo ? 2 : count;
        int64_t value = 0;
        int read = 0;
        while (read < maximum && at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            // No field is that long; stop before the value overflows.
            if (value > (std::numeric_limits<int64_t>::max() - 9) / 10) return std::nullopt;
            value = value * 10 + (text_[at_++] - '0');
            ++read;
        }
        if (read < minimum) return std::nullopt;
        return value;
    }

    // Between `minimum` and `maximum` digits of a second's fraction, as ticks.
    std::optional<int64_t> FractionTicks(int minimum, int maximum) {
        int64_t ticks = 0;
        int read = 0;
        while (read < maximum && at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            ticks = ticks * 10 + (text_[at_++] - '0');
            ++read;
        }
        if (read < minimum) return std::nullopt;
        // Scales to seven places: 25 read as two digits becomes 2500000. More than seven digits
        // would come out too large, which is why ReadField checks the count first.
        for (; read < 7; ++read) ticks *= 10;
        return ticks;
    }

    // The index of the longest name matching here, ignoring case.
    template <size_t N>
    std::optional<int> Name(const std::array<std::string, N>& names) {
        std::optional<size_t> best;
        for (size_t i = 0; i < N; ++i) {
            const std::string& name = names[i];
            // The longest match has to win where one name starts another, or the rest of the
            // longer name would be left over as unmatched text. Among equal lengths the first
            // index stays.
            if (EqualsIgnoreCase(text_.substr(at_, name.size()), name) &&
                (!best || name.size() > names[*best].size())) {
                best = i;
            }
        }
        if (!best) return std::nullopt;
        at_ += names[*best].size();
        return static_cast<int>(*best);  // a dozen names at most
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// Reads one field into `fields`; false when the text does not fit.
bool ReadField(Cursor& in, const DateTimePatternPiece& piece, const Culture& culture, Fields& fields) {
    const int n = piece.count;
    auto store = [](std::optional<int64_t> value, int& target) {
        // Digits returns 64 bits, and a long run of y can read more than an int holds; such a
        // value counts as a mismatch.
        if (!value || *value > std::numeric_limits<int>::max()) return false;
        target = static_cast<int>(*value);
        return true;
    };
    switch (piece.letter) {
        case 'y': {
            if (!store(in.Digits(n), fields.year)) return false;
            // Two-digit years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
            if (n <= 2) fields.year += fields.year <= 49 ? 2000 : 1900;
            return true;
        }
        case 'M': {
            if (n <= 2) return store(in.Digits(n), fields.month);
            const auto index = in.Name(n == 3 ? culture.abbreviatedMonthNames : culture.monthNames);
            if (index) fields.month = *index + 1;
            return index.has_value();
        }
        case 'd': {
            if (n <= 2) return store(in.Digits(n), fields.day);
            const auto index = in.Name(n == 3 ? culture.abbreviatedDayNames : culture.dayNames);
            if (index) fields.weekday = *index;
            return index.has_value();
        }
        case 'h':
            fields.twelveHour = true;
            return store(in.Digits(std::min(n, 2)), fields.hour);
        case 'H':
            return store(in.Digits(std::min(n, 2)), fields.hour);
        case 'm':
            return store(in.Digits(std::min(n, 2)), fields.minute);
        case 's':
            return store(in.Digits(std::min(n, 2)), fields.second);
        case 'f':
        case 'F': {
            if (n > 7) throw FormatError("too many fraction digits in date-time pattern");
            const auto ticks = in.FractionTicks(piece.letter == 'f' ? n : 0, n);
            if (ticks) fields.fractionTicks = *ticks;
            return ticks.has_value();
        }
        case 't': {
            const std::string am = n == 1 ? culture.amDesignator.substr(0, 1) : culture.amDesignator;
            const std::string pm = n == 1 ? culture.pmDesignator.substr(0, 1) : culture.pmDesignator;
            // The order must match the meridiem values, as the index found is stored directly.
            const std::array<std::string, 2> designators = {am, pm};
            const auto index = in.Name(designators);
            if (index) fields.meridiem = *index;
            return index.has_value();
        }
        case ':':
            return in.Take(culture.timeSeparator);
        case '/':
            return in.Take(culture.dateSeparator);
        default:
            return false;
    }
}

// Missing date fields follow the usual defaults: no date at all means today, a missing year the
// current year, a missing month or day the first.
std::optional<DateTime> Build(Fields fields) {
    if (fields.year == kUnset || fields.month == kUnset || fields.day == kUnset) {
        // Read once, so that the parts filled in come from the same moment even around midnight.
        const DateTime today = DateTime::Now();
        if (fields.year == kUnset && fields.month == kUnset && fields.day == kUnset) {
            fields.year = today.Year();
            fields.month = today.Month();
            fields.day = today.Day();
        } else {
            if (fields.year == kUnset) fields.year = today.Year();
            if (fields.month == kUnset) fields.month = 1;
            if (fields.day == kUnset) fields.day = 1;
        }
    }
    if (fields.twelveHour && fields.hour > 12) return std::nullopt;
    if (fields.meridiem != kUnset) {
        if (fields.hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15, since 12 is taken as 0 before the
        // half day is added.
        fields.hour = fields.hour % 12 + (fields.meridiem == 1 ? 12 : 0);
    }
    try {
        const DateTime result =
            DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second)
                .AddTicks(fields.fractionTicks);
        // The weekday cannot set the date, only confirm it: a name that disagrees with the date
        // rejects the text.
        if (fields.weekday != kUnset && static_cast<int>(result.DayOfWeek()) != fields.weekday)
            return std::nullopt;
        return result;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<DateTime> ParseCustom(std::string_view text, std::string_view custom, const Culture& culture) {
    Cursor in(text);
    Fields fields;
    bool fits = true;
    ForEachDateTimePiece(custom, [&](const DateTimePatternPiece& piece) {
        // The visitor cannot stop the walk, so after the first mismatch the remaining pieces are
        // passed over.
        if (!fits) return;
        fits = piece.literal ? in.Take(std::string_view(&piece.letter, 1))
                             : ReadField(in, piece, culture, fields);
    });
    // Text left over is a mismatch too; this is what stops H:m from accepting "3:05 PM".
    if (!fits || !in.AtEnd()) return std::nullopt;
    return Build(fields);
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern, const Culture& culture) {
    // The expanded string is a temporary that lives until this statement ends, long enough for the
    // view ParseCustom works on.
    const auto result = ParseCustom(text, ExpandDateTimePattern(pattern, culture), culture);
    if (!result) throw FormatError("text does not match the date-time pattern");
    return *result;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                const Culture& culture) {
    // An unusable pattern gives the same empty result as text that does not match.
    try {
        return ParseCustom(text, ExpandDateTimePattern(pattern, culture), culture);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    // The order decides, as the first fit wins. Slashes and colons are fields, so the text must
    // use the culture's separators, while the month-first order of M/d/yyyy is the same for every
    // culture.
    static const std::array<std::string_view, 4> dates = {"", "M/d/yyyy", "yyyy-M-d", "yyyy/M/d"};
    static const std::array<std::string_view, 6> times = {"",       "H:m",     "H:m:s", "H:m:s.FFFFFFF",
                                                          "h:m tt", "h:m:s tt"};
    const std::string_view trimmed = TrimSpaces(text);
    for (std::string_view date : dates) {
        for (std::string_view time : times) {
            // Both empty would make an empty pattern, which fits blank text and would turn it into
            // today's midnight.
            if (date.empty() && time.empty()) continue;
            std::string joined(date);
            if (!date.empty() && !time.empty()) joined += ' ';
            joined += time;
            if (auto result = ParseCustom(trimmed, joined, culture)) return result;
            if (!date.empty() && !time.empty()) {
                // T is no field letter, so it matches itself: "2024-3-5T14:30" fails "yyyy-M-d
                // H:m" at the space and fits once T replaces it.
                joined[date.size()] = 'T';
                if (auto result = ParseCustom(trimmed, joined, culture)) return result;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
