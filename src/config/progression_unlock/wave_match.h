#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game {

// Empty or only white space.
inline bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A milestone's wave id names the wave with that WaveID, ignoring case.
inline bool WaveIdMatches(std::string_view waveId, std::string_view targetWaveId) {
    return waveId.size() == targetWaveId.size() &&
           std::equal(waveId.begin(), waveId.end(), targetWaveId.begin(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace game
