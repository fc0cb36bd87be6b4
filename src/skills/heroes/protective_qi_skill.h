#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The qi master's protective qi: when an enemy comes close the hero raises a barrier worth a share of his
// maximum health that absorbs direct damage; used up or timed out it bursts, hitting the enemies around
// him, and the cooldown starts.
class ProtectiveQiSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyBarrierPercent = "BarrierPercent";
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyRangeRatio = "RangeRatio";

    ProtectiveQiSkill() { SkillType = game::SkillType::ProtectiveQi; }

    // An active enemy this close to the hero makes the skill castable.
    float activationRange = 3;
    // The barrier's size as a fraction of the hero's maximum health.
    float barrierHealthPercent = 0.1f;
    // Seconds the barrier lasts before upgrades; also the base active phase.
    float duration = 10;
    // The burst's damage as a multiple of the hero's attack.
    float explosionDamagePercent = 0.7f;
    // The burst's radius as a fraction of the hero's effective attack range.
    float explosionRangeRatio = 0.5f;
    SkillVfxConfig barrierVfx;
    engine::ObjectLink<engine::GameObject> explosionVfxPrefab;
    float explosionVfxLifetime = 1;
    // The radius at which the burst effect has its authored size; 0 or less: never scaled.
    float explosionVfxAuthoredRadius = 0;
    bool explosionVfxRenderOnTop = false;
    AudioClipName activateSound = AudioClipName::sfx_skill_protectiveqi;
    AudioClipName explosionSound = AudioClipName::sfx_skill_protectiveqi_burst;
    bool drawDebugArea = true;

    float ActivationRange() const { return activationRange; }
    const SkillVfxConfig& BarrierVfx() const { return barrierVfx; }
    engine::GameObject* ExplosionVfxPrefab() const { return explosionVfxPrefab.Get(); }
    float ExplosionVfxLifetime() const { return explosionVfxLifetime; }
    float ExplosionVfxAuthoredRadius() const { return explosionVfxAuthoredRadius; }
    bool ExplosionVfxRenderOnTop() const { return explosionVfxRenderOnTop; }
    bool DrawDebugArea() const { return drawDebugArea; }
    AudioClipName ActivateSound() const { return activateSound; }
    AudioClipName ExplosionSound() const { return explosionSound; }

    float SkillActiveTime() const override { return duration; }
    // The upgraded barrier time.
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override { return GetDuration(runtime); }
    // The upgraded barrier time, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    float BaseDamage() const override { return explosionDamagePercent; }
    // explosionDamagePercent × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override;
    // The upgraded barrier share of maximum health, at least 0.
    float GetBarrierHealthPercent(const AbilityRuntimeInstance* runtime) const;
    // The upgraded range ratio × attackRange, at least 0.01.
    float GetExplosionRadius(const AbilityRuntimeInstance* runtime, float attackRange) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // With the runtime's hero and his combat stats: the barrier percent in health points of his maximum
    // health, the range ratio in metres of his effective attack range; else the value itself.
    float GetSpecialStatDisplayValue(std::string_view key, float value,
                                     const AbilityRuntimeInstance* runtime) const override;
    // "m" for the range ratio.
    std::string GetSpecialStatDisplayUnit(std::string_view key) const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("activationRange", self.activationRange);
        v.Member("barrierHealthPercent", self.barrierHealthPercent);
        v.Member("duration", self.duration);
        v.Member("explosionDamagePercent", self.explosionDamagePercent);
        v.Member("explosionRangeRatio", self.explosionRangeRatio);
        v.Member("barrierVfx", self.barrierVfx);
        v.Member("explosionVfxPrefab", self.explosionVfxPrefab);
        v.Member("explosionVfxLifetime", self.explosionVfxLifetime);
        v.Member("explosionVfxAuthoredRadius", self.explosionVfxAuthoredRadius);
        v.Member("explosionVfxRenderOnTop", self.explosionVfxRenderOnTop);
        v.Member("activateSound", self.activateSound);
        v.Member("explosionSound", self.explosionSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class ProtectiveQiSkillLogic : public SkillBaseLogicOf<ProtectiveQiSkill> {
public:
    static constexpr std::string_view kExplosionGizmoName = "ProtectiveQiExplosion";
    static constexpr float kExplosionGizmoSeconds = 1;

    ProtectiveQiSkillLogic() : SkillBaseLogicOf<ProtectiveQiSkill>(SkillType::ProtectiveQi) {}

    // Not while the barrier is up; else only with an active enemy within the activation range of the
    // hero (false without the enemy registry or the hero).
    bool CanSelect() const override;
    // Makes the barrier effect, hidden.
    void OnBind() override;
    // Raises a barrier of the hero's maximum health × the upgraded percent for the upgraded duration, with
    // its sound and effect; a barrier of 0 raises nothing. Ignored while one is up or without combat stats.
    void Activate() override;
    // Runs the barrier's time down; at 0 or below it bursts.
    void Tick(float deltaTime) override;
    // Absorbs direct damage up to the barrier's health and bursts when that is used up; damage over time
    // passes untouched.
    DamageInfo ModifyIncomingDamage(DamageInfo info) override;
    // Drops the barrier without a burst.
    void Stop() override;

    bool IsBarrierUp() const { return barrierUp_; }
    float BarrierHealth() const { return barrierHealth_; }
    float TimeLeft() const { return timeLeft_; }
    // Null without a template, and once the logic was released.
    std::shared_ptr<SkillVfxInstance> BarrierEffect() const { return barrierEffect_.lock(); }

private:
    // Drops the barrier, ends the active phase (the cooldown starts) and hits every active enemy within
    // the burst radius once; only while the barrier is up.
    void Burst();
    void DropBarrier();

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> barrierEffect_;
    bool barrierUp_ = false;
    float barrierHealth_ = 0;
    float timeLeft_ = 0;
};

}  // namespace game
