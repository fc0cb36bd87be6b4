#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

class SkillAreaGizmo;

// The wind hero's collapse: a charged cast that holds every active enemy in the attack range stunned and
// draws it in on a counter-clockwise swirl, then bursts, hitting each one and throwing the survivors out to
// just beyond the range. The charge is the cast's wind-up; there is no active phase.
class WindCollapseSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyChargeDuration = "ChargeDuration";

    WindCollapseSkill() { SkillType = game::SkillType::WindCollapse; }

    float chargeDuration = 1.5f;
    // The burst's damage as a multiple of the hero's attack.
    float damagePercent = 2;
    // World units per second the drawn enemies close in.
    float pullSpeed = 3;
    float swirlDegreesPerSecond = 120;
    // Enemies are drawn no closer than this.
    float minPullDistance = 0.6f;
    // How far beyond the attack range the burst throws the survivors.
    float pushMargin = 0.5f;
    float pushDuration = 0.25f;
    // The stun renewed on every drawn enemy each frame of the charge.
    float stunLinger = 0.25f;
    // The release's camera shake; either at 0 or less: none.
    float shakeMagnitude = 0.15f;
    float shakeDuration = 0.2f;
    engine::ObjectLink<engine::GameObject> chargeVfxPrefab;
    bool chargeVfxRenderOnTop = false;
    engine::ObjectLink<engine::GameObject> burstVfxPrefab;
    bool burstVfxRenderOnTop = false;
    engine::Vector3 vfxOffset{0.0f};
    // Both effects' scale at the reference range.
    float vfxScale = 1;
    // The attack range at which the effects show at vfxScale; 0 or less: no range scaling.
    float vfxReferenceRange = 6;
    float chargeVfxFadeOutTime = 0.3f;
    float burstVfxLifetime = 1.5f;
    AudioClipName pullSound = AudioClipName::sfx_windy_skill_3_pull;
    AudioClipName releaseSound = AudioClipName::sfx_windy_skill_3_release;
    bool drawDebugArea = true;

    float PullSpeed() const { return pullSpeed; }
    float SwirlDegreesPerSecond() const { return swirlDegreesPerSecond; }
    float MinPullDistance() const { return minPullDistance; }
    float PushMargin() const { return pushMargin; }
    float PushDuration() const { return pushDuration; }
    float StunLinger() const { return stunLinger; }
    float ShakeMagnitude() const { return shakeMagnitude; }
    float ShakeDuration() const { return shakeDuration; }
    engine::GameObject* ChargeVfxPrefab() const { return chargeVfxPrefab.Get(); }
    bool ChargeVfxRenderOnTop() const { return chargeVfxRenderOnTop; }
    engine::GameObject* BurstVfxPrefab() const { return burstVfxPrefab.Get(); }
    bool BurstVfxRenderOnTop() const { return burstVfxRenderOnTop; }
    engine::Vector3 VfxOffset() const { return vfxOffset; }
    float VfxScale() const { return vfxScale; }
    float ChargeVfxFadeOutTime() const { return chargeVfxFadeOutTime; }
    float BurstVfxLifetime() const { return burstVfxLifetime; }
    AudioClipName PullSound() const { return pullSound; }
    AudioClipName ReleaseSound() const { return releaseSound; }
    bool DrawDebugArea() const { return drawDebugArea; }

    float BaseDamage() const override { return damagePercent; }
    // damagePercent × the runtime's damage factor.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The upgraded charge, at least 0.05 s.
    float GetChargeDuration(const AbilityRuntimeInstance* runtime) const;
    // vfxScale × attackRange / vfxReferenceRange; vfxScale without a positive reference range.
    float GetVfxScale(float attackRange) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("chargeDuration", self.chargeDuration);
        v.Member("damagePercent", self.damagePercent);
        v.Member("pullSpeed", self.pullSpeed);
        v.Member("swirlDegreesPerSecond", self.swirlDegreesPerSecond);
        v.Member("minPullDistance", self.minPullDistance);
        v.Member("pushMargin", self.pushMargin);
        v.Member("pushDuration", self.pushDuration);
        v.Member("stunLinger", self.stunLinger);
        v.Member("shakeMagnitude", self.shakeMagnitude);
        v.Member("shakeDuration", self.shakeDuration);
        v.Member("chargeVfxPrefab", self.chargeVfxPrefab);
        v.Member("chargeVfxRenderOnTop", self.chargeVfxRenderOnTop);
        v.Member("burstVfxPrefab", self.burstVfxPrefab);
        v.Member("burstVfxRenderOnTop", self.burstVfxRenderOnTop);
        v.Member("vfxOffset", self.vfxOffset);
        v.Member("vfxScale", self.vfxScale);
        v.Member("vfxReferenceRange", self.vfxReferenceRange);
        v.Member("chargeVfxFadeOutTime", self.chargeVfxFadeOutTime);
        v.Member("burstVfxLifetime", self.burstVfxLifetime);
        v.Member("pullSound", self.pullSound);
        v.Member("releaseSound", self.releaseSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class WindCollapseSkillLogic : public SkillBaseLogicOf<WindCollapseSkill> {
public:
    static constexpr std::string_view kAreaGizmoName = "WindCollapseArea";

    WindCollapseSkillLogic() : SkillBaseLogicOf<WindCollapseSkill>(SkillType::WindCollapse) {}

    // The charge.
    float CastWindupDuration() const override;
    // Starts the charge (an earlier one ends without fade): the pull sound, the charge effect at the hero.
    void OnCastStart() override;
    // While charging: holds every active enemy in the attack range stunned (bosses spared) and draws it
    // in on a counter-clockwise swirl through one queued knockback each.
    void Tick(float deltaTime) override;
    // The burst, only while a charge runs: the charge effect fades, sound, effect and shake; every active
    // enemy in the range is hit and each survivor thrown out to the range + pushMargin.
    void Activate() override;
    // An interrupted charge ends without fade and never bursts.
    void OnCastEnd() override { StopCharge(false); }
    void Stop() override { StopCharge(false); }

    bool IsCharging() const { return charging_; }
    // Null without a template or once it ended.
    const std::shared_ptr<SkillVfxInstance>& ChargeEffect() const { return chargeEffect_; }

private:
    // A pooled effect at the range's scale; with a lifetime it is released after it, without one its
    // holder releases it.
    std::shared_ptr<SkillVfxInstance> SpawnScaledVfx(const engine::GameObject* prefab, engine::Vector3 center,
                                                     std::optional<float> lifetime, bool renderOnTop) const;
    void StopCharge(bool fade);
    void Pull(engine::Vector3 center, float deltaTime) const;
    void ThrowOut(BaseEnemyControl* enemy, engine::Vector3 center, float distance) const;

    bool charging_ = false;
    std::shared_ptr<SkillVfxInstance> chargeEffect_;
    engine::Ref<SkillAreaGizmo> gizmo_;
};

}  // namespace game
