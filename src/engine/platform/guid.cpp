/*
 * Makes, reads and prints 128-bit identifiers held as 16 bytes in the order their hex digits are
 * written. Parse picks a layout by length alone and leaves the digits to one shared loop; both
 * text forms are built from the plain 32-digit one.
 */
#include "engine/platform/guid.h"

#include <mutex>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHyphenPosition(size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

// Relies on the caller for the length: 36 characters with hyphens or 32 without give exactly 32
// digits, which fill the 16 bytes. A longer text would write past the array.
std::optional<Guid> ParseDigits(std::string_view text, bool hyphenated) {
    std::array<uint8_t, 16> bytes{};
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && IsHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        // The first digit of a pair is the high half: "4f" stores 0x40, then ors in 0x0F.
        bytes[nibble / 2] = static_cast<uint8_t>(bytes[nibble / 2] | (value << (nibble % 2 == 0 ? 4 : 0)));
        ++nibble;
    }
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid(RandomSource& random) {
    std::array<uint8_t, 16> bytes{};
    for (size_t half = 0; half < 2; ++half) {
        uint64_t word = random.NextUInt64();
        // Shifting takes the lowest byte first on any machine, so a given random sequence gives
        // the same GUID everywhere.
        for (size_t i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(word >> (8 * i));
    }
    // The high half of byte 6 holds the version, 4, and the top two bits of byte 8 hold the
    // variant, binary 10; the other 122 bits stay random.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

Guid Guid::NewGuid() {
    static std::mutex mutex;
    static RandomSource source = RandomSource::FromEntropy();
    // The source is shared by all threads and changes with each draw, so both draws happen under
    // the lock.
    std::lock_guard lock(mutex);
    return NewGuid(source);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() == 36) return ParseDigits(text, true);
    if (text.size() == 32) return ParseDigits(text, false);
    return std::nullopt;
}

std::string Guid::ToStringN() const {
    std::string text;
    text.reserve(32);
    for (uint8_t byte : bytes_) {
        text.push_back(kHexDigits[byte >> 4]);
        text.push_back(kHexDigits[byte & 0x0F]);
    }
    return text;
}

std::string Guid::ToString() const {
    std::string digits = ToStringN();
    return digits.substr(0, 8) + '-' + digits.substr(8, 4) + '-' + digits.substr(12, 4) + '-' +
           digits.substr(16, 4) + '-' + digits.substr(20);
}

}  // namespace engine
