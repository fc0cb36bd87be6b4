/*
 * Turns text such as "1.2.3" into numbers held in order of weight, refusing text of any other
 * shape.
 */
#include "config/remote_data/version_text.h"

#include <charconv>

#include "config/remote_data/text_trim.h"

namespace game {

std::optional<VersionText> VersionText::Parse(std::string_view text) {
    text = TrimWhiteSpace(text);
    VersionText version;
    size_t count = 0;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // Tested before the store, so a fifth component cannot write past the array; "1..2" and
        // "1.2." stop here on an empty part.
        if (count == version.components.size() || part.empty()) return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // "3b" leaves characters unread and is refused.
        if (error != std::errc{} || end != part.data() + part.size() || value < 0) return std::nullopt;
        version.components[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

}  // namespace game
