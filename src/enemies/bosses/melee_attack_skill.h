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

    const std::string& AnimState() const { return animState; }
    float Duration() const { return duration; }
    bool SetStill() const { return setStill; }
    bool FacePlayerOnBegin() const { return facePlayerOnBegin; }
    float DamageMultiplier() const { return damageMultiplier; }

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
    }
};

// Plays one state and hurts the hero on each NormalDamage event; over when its time ran out and the clip
// has played through.
class MeleeAttackSkill : public BossSkillLogicOf<MeleeAttackSkillConfig> {
public:
    MeleeAttackSkill() : BossSkillLogicOf(BossSkillType::MeleeAttack) {}

    void OnSetup() override;
    void Begin(engine::Vector3 playerPosition) override;
    BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) override;
    void OnAnimationEvent(BossAnimEvent animEvent) override;

private:
    bool IsClipPlaying() const;

    int32_t stateHash = 0;
    float timeLeft = 0;
};

}  // namespace game
