/*
 * Walks the bytes once, decoding each sequence to check it and to count its UTF-16 units; the
 * first malformed sequence ends the walk with nothing. Empty text gives 0, which is a result and
 * so counts as well-formed.
 */
#include "engine/json/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace engine::json {

std::optional<std::size_t> Utf16LengthOf(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII eight bytes at a time: one code unit each.
        if (utf8.size() - at >= sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, utf8.data() + at, sizeof(word));
            // The mask picks the top bit of each of the eight bytes, so byte order does not
            // matter; one non-ASCII byte sends the walk to the single-sequence path below.
            if ((word & 0x8080808080808080ull) == 0) {
                units += sizeof(word);
                at += sizeof(word);
                continue;
            }
        }
        const auto lead = static_cast<uint8_t>(utf8[at]);
        if (lead < 0x80) {
            ++units;
            ++at;
            continue;
        }
        std::size_t length = 0;
        uint32_t codepoint = 0;
        // C0 and C1 could only start overlong forms, so leaving them out here means the overlong
        // test below needs just lengths 3 and 4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codepoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codepoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codepoint = lead & 0x07u;
        } else {
            return std::nullopt;
        }
        if (utf8.size() - at < length) return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<uint8_t>(utf8[at + i]);
            if ((next & 0xC0u) != 0x80u) return std::nullopt;
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        const bool overlong = (length == 3 && codepoint < 0x800) || (length == 4 && codepoint < 0x10000);
        const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
        if (overlong || surrogate || codepoint > 0x10FFFF) return std::nullopt;
        // F0 9F 98 80 decodes to 0x1F600 and counts 2; E2 82 AC decodes to 0x20AC and counts 1.
        units += codepoint >= 0x10000 ? 2 : 1;
        at += length;
    }
    return units;
}

}  // namespace engine::json
