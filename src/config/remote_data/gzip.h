#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

// Largest inflated size accepted; the data files are small, so anything beyond is treated as corrupt.
inline constexpr size_t kMaxInflatedBytes = 64u << 20;

// A gzip stream (RFC 1952) at the default compression level.
std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes);
// The content of a gzip stream; throws std::runtime_error on a corrupt, truncated or oversized stream.
// Consecutive gzip members are joined, as gzip readers do.
std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes);

}  // namespace game
