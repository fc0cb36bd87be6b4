#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {

constexpr std::array<uint32_t, 256> MakeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t index = 0; index < 256; ++index) {
        uint32_t crc = index;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        table[index] = crc;
    }
    return table;
}

inline constexpr std::array<uint32_t, 256> kCrc32Table = MakeCrc32Table();

}  // namespace detail

// The id of an animation state or parameter name: the CRC-32 (IEEE) of its bytes, as a signed 32-bit value.
// Case-sensitive, stable across runs and builds, and usable at compile time, so id tables are constants.
constexpr int32_t StateNameToId(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char character : name) {
        crc = (crc >> 8) ^ detail::kCrc32Table[(crc ^ static_cast<uint8_t>(character)) & 0xFFu];
    }
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
