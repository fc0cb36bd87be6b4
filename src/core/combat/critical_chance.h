#pragma once

#include <algorithm>
#include <cmath>

namespace game {

// A critical chance as percent points (authored so, as equipment and pets add them), clamped to 0..100; NaN
// gives 0.
inline float CriticalChancePercent(float value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0f, 100.0f);
}

}  // namespace game
