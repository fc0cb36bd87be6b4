#pragma once

#include <algorithm>
#include <cmath>

namespace game {

// A critical chance in percent: a value in (0, 1) is a fraction and becomes percent; the result is clamped
// to 0..100 (NaN gives 0).
inline float CriticalChancePercent(float value) {
    if (std::isnan(value)) return 0;
    if (value > 0 && value < 1) value *= 100;
    return std::clamp(value, 0.0f, 100.0f);
}

}  // namespace game
