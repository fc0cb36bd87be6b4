#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/i_looping_skill_logic.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The gunner's spin: he turns in place in a looping cast, hitting every active enemy around him at his
// attack rhythm for the skill's duration, then closes the loop with its end animation.
class BulletSpinSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyRadius = "Radius";

    BulletSpinSkill() { SkillType = game::SkillType::BulletSpin; }

    // Seconds of spin before upgrades; also the active phase.
    float duration = 5;
    // Damage per hit as a multiple of the hero's attack.
    float damageMultiplier = 0.5f;
    // The damage radius before upgrades; 0 or less: the hero's attack range.
    float radiusOverride = 0;
    SkillVfxConfig spinVfx;
    // The controller's bool that keeps the loop playing.
    std::string loopAnimatorBool = "Spin_Loop";
    std::string endAnimationState = "Hero_Gunner_Skill3_Bullet_Spin_End";

    const SkillVfxConfig& SpinVfx() const { return spinVfx; }
    int32_t LoopAnimatorBoolHash() const;
    int32_t EndAnimationStateHash() const;

    float SkillActiveTime() const override { return duration; }
    float BaseDamage() const override { return damageMultiplier; }
    // damageMultiplier × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The upgraded duration, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // The upgraded override when the override is above 0, else attackRange; at least 0.
    float GetRadius(const AbilityRuntimeInstance* runtime, float attackRange) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("radiusOverride", self.radiusOverride);
        v.Member("loopAnimatorBool", self.loopAnimatorBool);
        v.Member("endAnimationState", self.endAnimationState);
        v.Member("spinVfx", self.spinVfx);
    }
};

class BulletSpinSkillLogic : public SkillBaseLogicOf<BulletSpinSkill>, public ILoopingSkillLogic {
public:
    // The radius at which the spin effect has its authored size.
    static constexpr float kVfxAuthoredRadius = 6;
    static constexpr float kLoopSoundFadeOut = 0.4f;

    BulletSpinSkillLogic() : SkillBaseLogicOf<BulletSpinSkill>(SkillType::BulletSpin) {}

    // Makes the spin effect on the hero's socket, hidden.
    void OnBind() override;
    // Starts a spin (a running one ends at once first): the loop bool set, the effect shown at the hero
    // and scaled to the radius, the loop sound on. Nothing without combat stats.
    void Activate() override;
    // Runs the spin's time down (its end clears the loop bool and asks for the loop end) and hits at the
    // hero's attack interval until the spin is ended.
    void Tick(float deltaTime) override;
    // Ends the spin without fade.
    void Stop() override;
    // Clears the loop bool.
    void OnCastStart() override;
    // A spin still running ends with fade.
    void OnCastEnd() override;

    bool IsLoopEndRequested() const override { return loopEndRequested_; }
    int32_t LoopEndAnimationStateHash() const override;
    // The closing animation plays: the spin ends with fade.
    void OnLoopEndAnimation() override { StopSpin(true); }

    bool IsSpinning() const { return spinning_; }
    float TimeLeft() const { return timeLeft_; }
    // Null without a template, and once the logic was released.
    std::shared_ptr<SkillVfxInstance> SpinEffect() const { return spinEffect_.lock(); }

private:
    void SetLoop(bool loop) const;
    void UpdateEffectScale();
    void DamagePass() const;
    void StopSpin(bool fadeOut);

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> spinEffect_;
    bool spinning_ = false;
    float timeLeft_ = 0;
    float timeToNextHit_ = 0;
    bool loopEndRequested_ = false;
    bool endedWithFadeOut_ = false;
    engine::Vector3 authoredScale_{1.0f};
    bool authoredScaleCaptured_ = false;
};

}  // namespace game
