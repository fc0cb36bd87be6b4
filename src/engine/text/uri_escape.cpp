/*
 * Percent-escapes a string byte by byte in one pass, so a multi-byte UTF-8 character becomes
 * several escapes.
 */
#include "engine/text/uri_escape.h"

namespace engine {
namespace {

// Explicit ASCII ranges keep the result independent of the C locale.
bool IsUriUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeUriData(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7F would give a negative table index without this
        // cast.
        const auto byte = static_cast<unsigned char>(ch);
        if (IsUriUnreserved(byte)) {
            escaped.push_back(ch);
            continue;
        }
        escaped.push_back('%');
        escaped.push_back(kHexDigits[byte >> 4]);
        escaped.push_back(kHexDigits[byte & 0x0F]);
    }
    return escaped;
}

}  // namespace engine
