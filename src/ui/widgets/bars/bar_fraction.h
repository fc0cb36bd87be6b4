#pragma once

namespace game {

// A value out of a maximum and the fraction of it a bar shows. A maximum of 0 means none is set: no
// fraction is computed and the bar keeps what it shows.
struct BarFraction {
    float maximum = 0;
    float value = 0;
    float progress = 0;  // in [0, 1]

    // The value, and the maximum unless maxValue is 0.
    void Set(float newValue, float maxValue);
    // The value = maximum x fraction, truncated to a whole number.
    void SetFromFraction(float fraction);
    // Recomputes progress; false (progress unchanged) without a maximum.
    bool Recompute();
};

}  // namespace game
