#include "skills/heroes/upgraded_stat.h"

#include <cmath>

#include "skills/framework/ability_runtime_instance.h"

namespace game {

float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    return runtime != nullptr ? runtime->GetSpecialStat(key, baseValue) : baseValue;
}

int UpgradedCount(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    // nearbyint rounds half to even in the default rounding mode; the bound keeps the cast defined.
    const float rounded = std::nearbyint(UpgradedStat(runtime, key, baseValue));
    if (!(rounded >= 1.0f)) return 1;
    if (rounded >= 2147483520.0f) return 2147483520;
    return static_cast<int>(rounded);
}

}  // namespace game
