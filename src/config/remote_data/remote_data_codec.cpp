#include "config/remote_data/remote_data_codec.h"

#include <openssl/evp.h>

#include "config/remote_data/text_trim.h"
#include "config/remote_data/version_text.h"

namespace game {

std::string RemoteDataCodec::Sha256Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

bool RemoteDataCodec::HashMatches(std::string_view a, std::string_view b) {
    return EqualsIgnoringCase(a, b);
}

bool RemoteDataCodec::IsAppVersionAtLeast(std::string_view appVersion, std::string_view minVersion) {
    const auto minimum = VersionText::Parse(minVersion);
    if (!minimum) return true;
    const auto app = VersionText::Parse(appVersion);
    if (!app) return true;
    return *app >= *minimum;
}

}  // namespace game
