#include "skills/heroes/upgraded_stat.h"

#include <algorithm>
#include <cmath>

#include "skills/framework/ability_runtime_instance.h"

namespace game {

float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    return runtime != nullptr ? runtime->GetSpecialStat(key, baseValue) : baseValue;
}

int UpgradedCount(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    const float value = UpgradedStat(runtime, key, baseValue);
    // nearbyint rounds in the default mode, to nearest with ties to even; the bound (the largest float
    // below 2^31) keeps the cast defined for huge counts.
    constexpr float kLargest = 2147483520.0f;
    const float rounded = std::nearbyint(value);
    if (!(rounded >= 1.0f)) return 1;
    return static_cast<int>(std::min(rounded, kLargest));
}

}  // namespace game
