#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The gunner's bullet rain: for its duration bullets rain on a circle around the hero's target, hitting and
// slowing every active enemy inside at the hero's attack rhythm.
class BulletRainSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyRadius = "Radius";
    static constexpr std::string_view KeySlowPercent = "SlowPercent";

    BulletRainSkill() { SkillType = game::SkillType::BulletRain; }

    // Seconds the rain lasts before upgrades; also the active phase.
    float duration = 4;
    // Damage per hit as a multiple of the hero's attack.
    float damageMultiplier = 0.4f;
    float radius = 4;
    // Movement slow in percent while in the rain.
    float slowPercent = 50;
    SkillVfxConfig rainVfx;

    const SkillVfxConfig& RainVfx() const { return rainVfx; }

    float SkillActiveTime() const override { return duration; }
    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The upgraded duration, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // The upgraded radius, at least 0.01.
    float GetRadius(const AbilityRuntimeInstance* runtime) const;
    // The upgraded slow within [0, 100].
    float GetSlowPercent(const AbilityRuntimeInstance* runtime) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("radius", self.radius);
        v.Member("slowPercent", self.slowPercent);
        v.Member("rainVfx", self.rainVfx);
    }
};

class BulletRainSkillLogic : public SkillBaseLogicOf<BulletRainSkill> {
public:
    static constexpr float kLoopFadeOutSeconds = 0.4f;
    // Added to the attack interval, so a slow outlasts the gap to the next hit.
    static constexpr float kSlowMarginSeconds = 0.05f;

    BulletRainSkillLogic() : SkillBaseLogicOf<BulletRainSkill>(SkillType::BulletRain) {}

    // Makes the rain effect on the hero's socket, hidden.
    void OnBind() override;
    // Starts the rain on the target (or ahead of the hero), ending a running one without fade; nothing
    // without combat stats.
    void Activate() override;
    // Runs the rain's time down, deals a pass whenever one is due and fades out at the end.
    void Tick(float deltaTime) override;
    // Ends the rain at once.
    void Stop() override;

    bool IsRaining() const { return raining_; }
    engine::Vector3 Center() const { return center_; }
    float TimeLeft() const { return timeLeft_; }
    // Null without a template, and once the logic was released.
    std::shared_ptr<SkillVfxInstance> RainEffect() const { return rainEffect_.lock(); }

private:
    // One slow and hit on every active enemy in the circle.
    void DamagePass() const;
    engine::Vector3 RainCenter() const;
    void StopRain(bool fadeOut);

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> rainEffect_;
    bool raining_ = false;
    engine::Vector3 center_{0.0f};
    float timeLeft_ = 0;
    float timeToHit_ = 0;
    bool endedWithFadeOut_ = false;
};

}  // namespace game
