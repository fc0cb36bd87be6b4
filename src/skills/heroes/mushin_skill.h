#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The samurai's Mushin: for a while the hero's basic attacks deal more damage. Instant: the cooldown
// starts at the cast and the buff keeps its own time.
class MushinSkill : public BaseAbilities {
public:
    static constexpr std::string_view KEY_BUFF_DURATION = "BuffDuration";
    static constexpr std::string_view KEY_DAMAGE_BONUS = "DamageBonus";

    MushinSkill() {
        SkillType = game::SkillType::Mushin;
        CastMode = SkillCastMode::Instant;
    }

    // Seconds the buff lasts before upgrades.
    float BaseDuration = 5;
    // Extra basic-attack damage as a fraction (0.3: +30 %).
    float BaseDamageBonus = 0.3f;
    SkillVfxConfig BuffVfx;

    // The upgraded buff time; not bounded below, so an upgrade under 0 ends the buff on its first frame.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // BaseDamageBonus + (damage factor − 1): damage upgrades raise the bonus.
    float GetDamageBonus(const AbilityRuntimeInstance* runtime) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("BaseDuration", self.BaseDuration);
        v.Member("BaseDamageBonus", self.BaseDamageBonus);
        v.Member("BuffVfx", self.BuffVfx);
    }
};

class MushinSkillLogic : public SkillBaseLogicOf<MushinSkill> {
public:
    MushinSkillLogic() : SkillBaseLogicOf<MushinSkill>(SkillType::Mushin) {}

    // Makes the buff effect, hidden.
    void OnBind() override;
    // (Re)starts the buff with the current upgraded time and bonus and shows the effect.
    void Activate() override;
    // Runs the buff's time down; at 0 or below it ends and the effect hides.
    void Tick(float deltaTime) override;
    void Stop() override;
    // While the buff lasts the damage multiplier is multiplied by (1 + bonus).
    void ModifyBasicAttack(BasicAttackModifier& modifier) override;

    bool IsBuffActive() const { return buffActive_; }
    float TimeLeft() const { return timeLeft_; }
    float CurrentBonus() const { return currentBonus_; }
    // Null without a template, and once the logic was released.
    std::shared_ptr<SkillVfxInstance> BuffEffect() const { return buffEffect_.lock(); }

private:
    void EndBuff();
    void SetEffectActive(bool active) const;

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> buffEffect_;
    float timeLeft_ = 0;
    float currentBonus_ = 0;
    bool buffActive_ = false;
};

}  // namespace game
