/*
 * Hashes bytes with OpenSSL's one-shot digest call; the text and hex forms both go through the
 * span overload.
 */
#include "engine/platform/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Sha256Digest Sha256Of(std::span<const uint8_t> bytes) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success, and the length check confirms that the whole array was
    // filled.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    return digest;
}

Sha256Digest Sha256Of(std::string_view bytes) {
    return Sha256Of(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Sha256HexOf(std::string_view bytes) {
    static constexpr char kSha256HexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const uint8_t byte : Sha256Of(bytes)) {
        // The high half goes first, so byte 0xA7 becomes "a7".
        hex.push_back(kSha256HexDigits[byte >> 4]);
        hex.push_back(kSha256HexDigits[byte & 0xF]);
    }
    return hex;
}

}  // namespace engine
