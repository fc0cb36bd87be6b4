#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

// SHA-256 over the bytes as they stand (the system's crypto library).
Sha256Digest Sha256Of(std::span<const uint8_t> bytes);
Sha256Digest Sha256Of(std::string_view bytes);
// 64 lower-case hex digits, two per byte.
std::string Sha256HexOf(std::string_view bytes);

}  // namespace engine
