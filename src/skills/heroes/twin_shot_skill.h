#pragma once

#include "skills/framework/base_abilities.h"

namespace game {

// The gunner's twin shot: a follow-up of the basic attack fired a number of times.
class TwinShotSkill : public BaseAbilities {
public:
    static constexpr const char* kTriggerCountStat = "TriggerCount";

    TwinShotSkill() { SkillType = game::SkillType::TwinShot; }

    float TriggerCount = 2;
    // Damage of each extra shot as a multiple of the hero's attack damage.
    float extraShotDamageMultiplier = 1.7f;

    float BaseDamage() const override { return extraShotDamageMultiplier; }
    // extraShotDamageMultiplier × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return extraShotDamageMultiplier * UpgradeMultiplier(runtime);
    }

    // The instance's "TriggerCount" special stat (over the configured count) when an instance is given,
    // else the configured count; rounded half to even, at least 1 (also for a count that is not a number).
    int GetTriggerCount(const AbilityRuntimeInstance* runtime) const;
};

}  // namespace game
