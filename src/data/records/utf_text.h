#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Number of UTF-16 code units the UTF-8 text stands for; each byte of a malformed sequence counts as one.
int64_t Utf16Length(std::string_view utf8);

// Converts `units` little-endian UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const uint8_t* bytes, size_t units);

}  // namespace game
