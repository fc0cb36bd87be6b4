#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

// "6A FF 01" -> {0x6A, 0xFF, 0x01}; spaces are ignored.
std::vector<uint8_t> FromHex(std::string_view hex);
std::string ToHex(const std::vector<uint8_t>& bytes);

}  // namespace game::testing
