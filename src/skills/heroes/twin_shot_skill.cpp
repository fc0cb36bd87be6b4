#include "skills/heroes/twin_shot_skill.h"

#include <cmath>

#include "skills/framework/ability_runtime_instance.h"

namespace game {

float TwinShotSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyTriggerCount ? TriggerCount : 0.0f;
}

std::vector<SkillDisplayStat> TwinShotSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Bonus Damage", extraShotDamageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Trigger", TriggerCount, " shots"), SkillDisplayStat("Cooldown", 0, "s")};
}

int TwinShotSkill::GetTriggerCount(const AbilityRuntimeInstance* runtime) const {
    const float count =
        runtime != nullptr ? runtime->GetSpecialStat(KeyTriggerCount, TriggerCount) : TriggerCount;
    // nearbyint rounds half to even in the default rounding mode; the bound keeps the cast defined.
    const float rounded = std::nearbyint(count);
    if (!(rounded >= 1.0f)) return 1;
    if (rounded >= 2147483520.0f) return 2147483520;
    return static_cast<int>(rounded);
}

}  // namespace game
