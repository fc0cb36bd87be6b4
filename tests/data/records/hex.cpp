/*
 * Converts between spaced hex text and bytes, so tests can state encodings as literals and compare
 * them as readable strings.
 */
#include "data/records/hex.h"

#include <cstdio>
#include <stdexcept>

namespace game::testing {

std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : hex) {
        if (c != ' ') digits.push_back(c);
    }
    if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
    // Pairs are cut after the spaces are gone, so "6 AF F" reads as 6A FF.
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char buffer[4];
    for (uint8_t b : bytes) {
        std::snprintf(buffer, sizeof(buffer), "%02X ", b);
        out += buffer;
    }
    // Drops the space after the last byte; empty input has none.
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace game::testing
