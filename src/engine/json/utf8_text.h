#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::json {

// The length of UTF-8 text in UTF-16 code units (a character beyond the basic plane counts 2); nothing when
// the bytes are not well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::optional<std::size_t> Utf16LengthOf(std::string_view utf8);

inline bool IsWellFormedUtf8(std::string_view text) {
    return Utf16LengthOf(text).has_value();
}

}  // namespace engine::json
