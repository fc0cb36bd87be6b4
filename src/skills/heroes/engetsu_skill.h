#pragma once

#include <vector>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

// The samurai's sweeping strike: every enemy in the hero's attack range takes one hit. Damage upgrades
// add their percentage of the hero's attack; the skill-damage bonus does not apply.
class EngetsuSkill : public BaseAbilities {
public:
    EngetsuSkill() { SkillType = game::SkillType::Engetsu; }

    // The strike's damage as a multiple of the hero's attack damage.
    float BaseDamagePercent = 1.8f;

    float BaseDamage() const override { return BaseDamagePercent; }
    // BaseDamagePercent + (damage factor − 1).
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override;
    bool UsesSkillDamageBonus() const override { return false; }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("BaseDamagePercent", self.BaseDamagePercent);
    }
};

class EngetsuSkillLogic : public SkillBaseLogicOf<EngetsuSkill> {
public:
    EngetsuSkillLogic() : SkillBaseLogicOf<EngetsuSkill>(SkillType::Engetsu) {}

    // One hit on every active enemy within the attack range of the hero; nothing without the enemy
    // registry or combat stats.
    void Activate() override;
};

}  // namespace game
