#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Number of UTF-16 code units the UTF-8 text stands for; each byte of a malformed sequence counts as one.
int64_t Utf16Length(std::string_view utf8);

// The text with U+FFFD in place of each malformed sequence (the longest start of a character that breaks
// off, or one stray byte); none when the text is well-formed UTF-8 already.
std::optional<std::string> ReplaceInvalidUtf8(std::string_view text);

// Converts `units` little-endian UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const uint8_t* bytes, size_t units);

}  // namespace game
