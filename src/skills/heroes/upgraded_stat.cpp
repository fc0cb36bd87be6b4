/*
 * Resolves a skill number against an optional runtime, as a plain float or as a bounded count
 * built on it.
 */
#include "skills/heroes/upgraded_stat.h"

#include <algorithm>
#include <cmath>

#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_count_limit.h"

namespace game {

float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    return runtime != nullptr ? runtime->GetSpecialStat(key, baseValue) : baseValue;
}

int UpgradedCount(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    const float value = UpgradedStat(runtime, key, baseValue);
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const float rounded = std::nearbyint(value);
    // The negated test also catches a NaN, for which every ordered comparison is false.
    if (!(rounded >= 1.0f)) return 1;
    // The cap is applied while the value is still a float, because casting one beyond int's range
    // is undefined.
    return static_cast<int>(std::min(rounded, static_cast<float>(kMaxSkillCount)));
}

}  // namespace game
