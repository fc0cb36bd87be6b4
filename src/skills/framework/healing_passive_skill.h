#pragma once

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

// A passive heal: each activation adds HealingValue to the hero's health.
class HealingPassiveSkill : public BaseAbilities {
public:
    HealingPassiveSkill() {
        SkillType = game::SkillType::HealingPassive;
        CastMode = SkillCastMode::Passive;
    }

    float HealingValue = 10;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("HealingValue", self.HealingValue);
    }
};

class HealingPassiveSkillLogic : public SkillBaseLogicOf<HealingPassiveSkill> {
public:
    HealingPassiveSkillLogic() : SkillBaseLogicOf<HealingPassiveSkill>(SkillType::HealingPassive) {}

    // Heals the logic's hero, else the run's current hero; nothing without one or his gameplay stats.
    void Activate() override;
};

}  // namespace game
