/*
 * Gives the twin shot's display and upgrade numbers; the trigger count stays a float until
 * GetTriggerCount rounds it.
 */
#include "skills/heroes/twin_shot_skill.h"

#include "skills/heroes/upgraded_stat.h"

namespace game {

float TwinShotSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyTriggerCount ? TriggerCount : 0.0f;
}

std::vector<SkillDisplayStat> TwinShotSkill::GetBaseDisplayStats() const {
    // The multiplier 1.7 is shown as 170; the cooldown is a fixed 0, not SkillCoolDown.
    return {SkillDisplayStat("Bonus Damage", extraShotDamageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Trigger", TriggerCount, " shots"), SkillDisplayStat("Cooldown", 0, "s")};
}

int TwinShotSkill::GetTriggerCount(const AbilityRuntimeInstance* runtime) const {
    return UpgradedCount(runtime, KeyTriggerCount, TriggerCount);
}

}  // namespace game
