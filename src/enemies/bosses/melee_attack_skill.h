#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "enemies/bosses/boss_skill_logic.h"

namespace game {

class MeleeAttackSkillConfig : public BossSkillConfigSO {
public:
    // Played at begin; none when blank.
    std::string animState = "Attack";
    // Run time; 0 or less: the boss's RatePunch, at least 0.1.
    float duration = 0;
    // The animator's "vel" to 0 at begin.
    bool setStill = false;
    bool facePlayerOnBegin = false;
    // Of the hit on each NormalDamage event.
    float damageMultiplier = 1;
    // Damage continuously between BeamStart and BeamStop instead of on NormalDamage.
    bool sustainedDamage = false;
    // Sustained damage per second, as a multiple of the boss's damage.
    float damagePerSecondMultiplier = 0.3f;
    // Seconds between sustained hits; at least 0.05.
    float tickInterval = 0.25f;
    // After BeamStart, before the first sustained hit.
    float sustainedStartDelay = 0.4f;

    const std::string& AnimState() const { return animState; }
    float Duration() const { return duration; }
    bool SetStill() const { return setStill; }
    bool FacePlayerOnBegin() const { return facePlayerOnBegin; }
    float DamageMultiplier() const { return damageMultiplier; }
    bool SustainedDamage() const { return sustainedDamage; }
    float DamagePerSecondMultiplier() const { return damagePerSecondMultiplier; }
    float TickInterval() const { return tickInterval; }
    float SustainedStartDelay() const { return sustainedStartDelay; }

    BossSkillType SkillType() const override { return BossSkillType::MeleeAttack; }

    // A basic attack with unlimited reach that plays animState.
    static std::shared_ptr<MeleeAttackSkillConfig> CreateFallback(std::string animState);

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BossSkillConfigSO::Describe(v, self);
        v.Member("animState", self.animState);
        v.Member("duration", self.duration);
        v.Member("setStill", self.setStill);
        v.Member("facePlayerOnBegin", self.facePlayerOnBegin);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("sustainedDamage", self.sustainedDamage);
        v.Member("damagePerSecondMultiplier", self.damagePerSecondMultiplier);
        v.Member("tickInterval", self.tickInterval);
        v.Member("sustainedStartDelay", self.sustainedStartDelay);
    }
};

// Plays one state and hurts the hero on each NormalDamage event, or, sustained, every tick while a beam is
// on (BeamStart to BeamStop); over when its time ran out and the clip has played through.
class MeleeAttackSkill : public BossSkillLogicOf<MeleeAttackSkillConfig> {
public:
    MeleeAttackSkill() : BossSkillLogicOf(BossSkillType::MeleeAttack) {}

    void OnSetup() override;
    void Begin(engine::Vector3 playerPosition) override;
    BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) override;
    void OnAnimationEvent(BossAnimEvent animEvent) override;
    void Cancel() override;
    void StopEffects() override { sustainedActive = false; }

    bool IsSustainedActive() const { return sustainedActive; }

private:
    bool IsClipPlaying() const;
    void TickSustainedDamage(float deltaTime);

    int32_t stateHash = 0;
    float timeLeft = 0;
    bool sustainedActive = false;
    // Seconds gathered towards the next sustained hit; negative during the start delay.
    float sustainedAccumulator = 0;
};

}  // namespace game
