#pragma once

#include <string_view>
#include <vector>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace game {

// The gunner's twin shot: a follow-up of the basic attack fired a number of times. The gunner's weapon
// logic counts and fires; the skill gives the numbers.
class TwinShotSkill : public BaseAbilities {
public:
    static constexpr const char* KeyTriggerCount = "TriggerCount";

    TwinShotSkill() { SkillType = game::SkillType::TwinShot; }

    // Basic attacks per follow-up.
    float TriggerCount = 3;
    // Damage of each extra shot as a multiple of the hero's attack damage.
    float extraShotDamageMultiplier = 1.7f;

    float BaseDamage() const override { return extraShotDamageMultiplier; }
    // extraShotDamageMultiplier × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return extraShotDamageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetExtraShotDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
        return GetDamageMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    // The instance's "TriggerCount" special stat (over the configured count) when an instance is given,
    // else the configured count; rounded half to even, at least 1 (also for a count that is not a number).
    int GetTriggerCount(const AbilityRuntimeInstance* runtime) const;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("triggerCount", TriggerCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("triggerCount", self.TriggerCount);
        v.Member("extraShotDamageMultiplier", self.extraShotDamageMultiplier);
    }
};

// The gunner's weapon logic does the work; the logic only makes the skill castable as a passive.
class TwinShotSkillLogic : public SkillBaseLogicOf<TwinShotSkill> {
public:
    TwinShotSkillLogic() : SkillBaseLogicOf<TwinShotSkill>(SkillType::TwinShot) {}

    void Activate() override {}
};

}  // namespace game
