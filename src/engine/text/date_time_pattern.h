#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/format_error.h"

namespace engine {

// One piece of a custom date-time pattern: a literal character, or a field letter repeated `count` times
// ("yyyy" is {'y', 4}; ":" and "/" are fields standing for the culture's separators).
struct DateTimePatternPiece {
    bool literal;
    char letter;
    int count;
};

// Expands a one-letter standard pattern ("d", "G", "s", "o", ...) into its custom form; other patterns
// come back unchanged, an empty one as "G". An unknown one-letter pattern throws FormatError.
std::string ExpandDateTimePattern(std::string_view pattern, const Culture& culture);

// Calls `visit` with each piece of a custom pattern, in order. Throws FormatError for a dangling "%".
template <class Visit>
void ForEachDateTimePiece(std::string_view pattern, Visit visit) {
    auto isField = [](char c) {
        return c == 'y' || c == 'M' || c == 'd' || c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 'f' ||
               c == 'F' || c == 't' || c == 'K' || c == 'z' || c == ':' || c == '/';
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            for (++i; i < pattern.size() && pattern[i] != c; ++i)
                visit(DateTimePatternPiece{true, pattern[i], 1});
        } else if (c == '\\' || c == '%') {
            if (++i >= pattern.size()) throw FormatError("pattern ends after an escape");
            const bool field = c == '%' && isField(pattern[i]);
            visit(DateTimePatternPiece{!field, pattern[i], 1});
        } else if (isField(c) && c != ':' && c != '/') {
            int count = 1;
            while (i + 1 < pattern.size() && pattern[i + 1] == c) {
                ++count;
                ++i;
            }
            visit(DateTimePatternPiece{false, c, count});
        } else {
            visit(DateTimePatternPiece{!isField(c), c, 1});
        }
    }
}

}  // namespace engine
