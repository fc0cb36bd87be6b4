#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The samurai's straight slash: every enemy in a rectangle ahead of the hero takes one hit. Damage upgrades
// add their percentage; the skill-damage bonus does not apply. Cast from the slash's length.
class IssenSkill : public BaseAbilities {
public:
    static constexpr const char* KEY_HITBOX_WIDTH = "HitboxWidth";
    static constexpr const char* KEY_HITBOX_LENGTH = "HitboxLength";

    IssenSkill() { SkillType = game::SkillType::Issen; }

    float BaseDamagePercent = 2.5f;
    float BaseWidth = 1.5f;
    float BaseLength = 5.5f;
    SkillVfxConfig SlashVfx;

    float BaseDamage() const override { return BaseDamagePercent; }
    // BaseDamagePercent + (damage factor − 1).
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return BaseDamagePercent + (UpgradeMultiplier(runtime) - 1.0f);
    }
    bool UsesSkillDamageBonus() const override { return false; }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The special stats over the bases; no lower bound.
    float GetWidth(const AbilityRuntimeInstance* runtime) const;
    float GetLength(const AbilityRuntimeInstance* runtime) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("BaseDamagePercent", self.BaseDamagePercent);
        v.Member("BaseWidth", self.BaseWidth);
        v.Member("BaseLength", self.BaseLength);
        v.Member("SlashVfx", self.SlashVfx);
    }
};

class IssenSkillLogic : public SkillBaseLogicOf<IssenSkill> {
public:
    IssenSkillLogic() : SkillBaseLogicOf<IssenSkill>(SkillType::Issen) {}

    // Whether a point, in the slash frame's local space, lies in the rectangle of width × length ahead.
    static bool IsInSlash(engine::Vector3 local, float width, float length);

    void OnBind() override;
    // Replays the slash, then one hit on every active enemy in the rectangle; nothing more without the
    // enemy registry or combat stats.
    void Activate() override;
    // The slash's length, whatever the attack range.
    float GetCastRange(float attackRange) const override;
    void OnCastEnd() override { StopSlash(); }
    void Stop() override { StopSlash(); }

    SkillVfxInstance* SlashEffect() const { return IsReleased() ? nullptr : slash_; }

private:
    void PlaySlash(float width, float length);
    void StopSlash();

    // Owned by the base's effect list, which lets it go at the release: not used after it.
    SkillVfxInstance* slash_ = nullptr;
    engine::Vector3 authoredScale_{1.0f};
    engine::Vector3 authoredPosition_{0.0f};
};

}  // namespace game
