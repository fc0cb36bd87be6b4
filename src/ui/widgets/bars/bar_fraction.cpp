/*
 * Stores a value and a maximum and turns them into a bar's share; the setters leave progress as it
 * is until Recompute is called.
 */
#include "ui/widgets/bars/bar_fraction.h"

#include <algorithm>
#include <cmath>

namespace game {

void BarFraction::Set(float newValue, float maxValue) {
    value = newValue;
    if (maxValue != 0) maximum = maxValue;
}

void BarFraction::SetFromFraction(float fraction) {
    // With a maximum of 50, a fraction of 0.33 gives 16.5, stored as 16.
    value = std::trunc(maximum * fraction);
}

bool BarFraction::Recompute() {
    if (maximum == 0) return false;
    const float fraction = value / maximum;
    // Clamping would let a NaN through, so it becomes 0 first.
    progress = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    return true;
}

}  // namespace game
