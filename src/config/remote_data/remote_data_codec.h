#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/gzip.h"
#include "data/records/record_codec.h"

namespace game {

// Raised when a data file holds no usable record.
class InvalidRemoteDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A data file is one record in the binary record encoding, gzip-compressed.
class RemoteDataCodec {
public:
    // Throws InvalidRemoteDataError, or std::runtime_error from the decompressor.
    template <Record T>
    static T Decode(std::span<const uint8_t> fileBytes) {
        if (fileBytes.empty()) throw InvalidRemoteDataError("empty remote data file");
        const std::vector<uint8_t> inner = GzipDecompress(fileBytes);
        DecodeResult<T> decoded = game::Decode<T>(inner);
        if (!decoded.Ok()) throw InvalidRemoteDataError(decoded.error->message);
        if (!decoded.record) throw InvalidRemoteDataError("remote data file decoded to null");
        return std::move(*decoded.record);
    }

    template <Record T>
    static std::vector<uint8_t> Encode(const T& dto) {
        return GzipCompress(game::Encode(dto));
    }

    // SHA-256 of the bytes as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::span<const uint8_t> bytes);
    // Content hashes compare without regard to letter case.
    static bool HashMatches(std::string_view a, std::string_view b);
    // True unless both texts are versions and the app's ranks below the minimum.
    static bool IsAppVersionAtLeast(std::string_view appVersion, std::string_view minVersion);
};

}  // namespace game
