/*
 * Maps a one-letter standard pattern to the custom pattern it stands for, taken from the culture
 * or fixed here.
 */
#include "engine/text/date_time_pattern.h"

namespace engine {

std::string ExpandDateTimePattern(std::string_view pattern, const Culture& culture) {
    // A lone letter is read as a standard pattern, so a single custom field has to be written with
    // a percent sign, as in %d.
    if (pattern.size() > 1) return std::string(pattern);
    switch (pattern.empty() ? 'G' : pattern[0]) {
        case 'd':
            return culture.shortDatePattern;
        case 'D':
            return culture.longDatePattern;
        case 't':
            return culture.shortTimePattern;
        case 'T':
            return culture.longTimePattern;
        case 'g':
            return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G':
            return culture.shortDatePattern + " " + culture.longTimePattern;
        case 's':
            // Quoting keeps the culture's separators out of the fixed forms; a bare colon would be
            // replaced by them.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        default:
            throw FormatError("unknown standard date-time pattern");
    }
}

}  // namespace engine
