#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The mage's shield: for a while every hit on the hero, direct and over time, loses a fixed share.
class MagicShieldSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyDamageReduction = "DamageReduction";

    MagicShieldSkill() { SkillType = game::SkillType::MagicShield; }

    // Seconds the shield lasts before upgrades; also the runtime's active phase.
    float duration = 4;
    // Share of each hit removed, 0..1.
    float damageReduction = 0.3f;
    SkillVfxConfig shieldVfx;

    const SkillVfxConfig& ShieldVfx() const { return shieldVfx; }

    float SkillActiveTime() const override { return duration; }
    // The upgraded shield time, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // The upgraded reduction, within 0..1.
    float GetDamageReduction(const AbilityRuntimeInstance* runtime) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("damageReduction", self.damageReduction);
        v.Member("shieldVfx", self.shieldVfx);
    }
};

class MagicShieldSkillLogic : public SkillBaseLogicOf<MagicShieldSkill> {
public:
    static constexpr float kLoopFadeOutSeconds = 0.4f;

    MagicShieldSkillLogic() : SkillBaseLogicOf<MagicShieldSkill>(SkillType::MagicShield) {}

    // Makes the shield effect, hidden.
    void OnBind() override;
    // Raises the shield with the upgraded time and reduction; a cast while it is up changes nothing.
    void Activate() override;
    // Runs the shield's time down; at its end the reduction goes, the effect hides and the loop fades.
    void Tick(float deltaTime) override;
    // Drops the shield at once: no reduction, loop stopped, effect hidden.
    void Stop() override;
    // While the shield is up, Damage and DotDamage are both scaled by (1 − reduction).
    DamageInfo ModifyIncomingDamage(DamageInfo info) override;

    float ShieldTimeLeft() const { return shieldTimeLeft_; }
    float CurrentReduction() const { return currentReduction_; }
    // Null without a template, and once the logic was released.
    std::shared_ptr<SkillVfxInstance> ShieldEffect() const { return shieldEffect_.lock(); }

private:
    void SetEffectActive(bool active) const;

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> shieldEffect_;
    float shieldTimeLeft_ = 0;
    float currentReduction_ = 0;
};

}  // namespace game
