/*
 * Converts between absolute local paths and "file:" URIs, one byte at a time. Writing escapes each
 * byte outside the allowed set; reading strips the scheme and local host, then decodes the
 * escapes. Reading reports failure as an empty optional rather than by throwing on a bad escape.
 */
#include "config/remote_data/file_uri.h"

#include "config/remote_data/text_trim.h"

namespace game {
namespace {

bool IsUriPathCharacter(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // '%' is not in the set, so a literal one is written as "%25" and cannot be mistaken for an
    // escape when read back.
    return std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FileUriFromAbsolutePath(const std::filesystem::path& path) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char ch : path.generic_string()) {
        const auto c = static_cast<unsigned char>(ch);  // the byte, so a UTF-8 one escapes as two hex digits
        if (IsUriPathCharacter(c)) {
            uri.push_back(ch);
        } else {
            uri.push_back('%');
            // High half first: a space, 0x20, becomes "%20".
            uri.push_back(kDigits[c >> 4]);
            uri.push_back(kDigits[c & 0x0F]);
        }
    }
    return uri;
}

std::optional<std::filesystem::path> PathFromFileUri(std::string_view uri) {
    if (!StartsWithIgnoringCase(uri, "file:")) return std::nullopt;
    std::string_view rest = uri.substr(5);
    if (StartsWithIgnoringCase(rest, "//localhost/")) {
        // Drops the 11 characters of "//localhost" and keeps the slash that begins the path.
        rest.remove_prefix(11);
    } else if (rest.starts_with("//")) {
        rest.remove_prefix(2);
    }
    if (!rest.starts_with('/')) return std::nullopt;
    std::string decoded;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            decoded.push_back(rest[i]);
            continue;
        }
        // An escape needs two characters after '%', so a text ending in "%4" is refused before
        // reading past its end.
        if (i + 2 >= rest.size()) return std::nullopt;
        const int high = HexValue(rest[i + 1]);
        const int low = HexValue(rest[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%C3" gives 12 * 16 + 3 = 195, one byte of a UTF-8 character.
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return std::filesystem::path(decoded);
}

}  // namespace game
