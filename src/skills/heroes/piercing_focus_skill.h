#pragma once

#include <string_view>
#include <vector>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

// The scarf's piercing focus: for a while the hero's basic attacks pierce, reach twice as far and sound
// their own; it cannot be cast again while it lasts. Instant: the cooldown starts at the cast.
class PiercingFocusSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";

    PiercingFocusSkill() {
        SkillType = game::SkillType::PiercingFocus;
        CastMode = SkillCastMode::Instant;
    }

    // Shown as the skill's damage; the focus itself deals none.
    float damageMultiplier = 1;
    // Seconds the focus lasts before upgrades.
    float duration = 5;

    float BaseDamage() const override { return damageMultiplier; }
    // The upgraded focus time, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("duration", self.duration);
    }
};

class PiercingFocusSkillLogic : public SkillBaseLogicOf<PiercingFocusSkill> {
public:
    static constexpr float kPiercingRangeMultiplier = 2;

    PiercingFocusSkillLogic() : SkillBaseLogicOf<PiercingFocusSkill>(SkillType::PiercingFocus) {}

    // Only while the focus is not running.
    bool CanSelect() const override { return !focusActive_; }
    // Starts the focus with the upgraded time; nothing while it runs.
    void Activate() override;
    void Tick(float deltaTime) override;
    void Stop() override;
    // While the focus lasts: piercing at twice the range with "sfx_skill_piecing".
    void ModifyBasicAttack(BasicAttackModifier& modifier) override;

    bool IsFocusActive() const { return focusActive_; }
    float TimeLeft() const { return timeLeft_; }

private:
    float timeLeft_ = 0;
    bool focusActive_ = false;
};

}  // namespace game
