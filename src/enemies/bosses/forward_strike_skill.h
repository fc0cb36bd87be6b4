#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/boss_hit_definition.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/boss_skill_vfx.h"

namespace engine {
class AudioClip;
}

namespace game {

class ForwardStrikeSkillConfig : public BossSkillConfigSO {
public:
    // Set at begin; when empty, animState is played instead.
    std::string animTrigger;
    // Blank: the boss's normal attack animation.
    std::string animState;
    // Reset at begin and on cancel.
    std::vector<std::string> resetTriggers;
    bool setStill = true;
    bool facePlayerOnBegin = true;
    // Keep turning towards the hero until the first hit try.
    bool facePlayerUntilHit = false;
    std::vector<BossAnimEvent> startEvents{BossAnimEvent::AttackStart};
    std::vector<BossAnimEvent> hitEvents{BossAnimEvent::NormalDamage};
    std::vector<BossAnimEvent> endEvents{BossAnimEvent::AttackEnd};
    int32_t maxHits = 1;
    // Above 0: a hit try at this time when none was tried yet.
    float hitFallbackTime = 0;
    // An end event before the start event counts only from this time on.
    float minEndEventTime = 0;
    // The state whose playback decides the end.
    std::string trackState;
    // 0 or less: the boss's RatePunch, at least 0.1.
    float fallbackDuration = 0;
    // 0 or more: LastAttackDuration set at begin.
    float lastAttackDurationOnBegin = -1;
    BossHitDefinition hit;
    // Of the start, and of each hit.
    BossSkillVfx startVfx;
    BossSkillVfx hitVfx;
    std::shared_ptr<engine::AudioClip> hitAudio;
    // No shake while either is 0.
    float hitShakeMagnitude = 0;
    float hitShakeDuration = 0;

    const std::string& AnimTrigger() const { return animTrigger; }
    const std::string& AnimState() const { return animState; }
    const std::vector<std::string>& ResetTriggers() const { return resetTriggers; }
    bool SetStill() const { return setStill; }
    bool FacePlayerOnBegin() const { return facePlayerOnBegin; }
    bool FacePlayerUntilHit() const { return facePlayerUntilHit; }
    const std::vector<BossAnimEvent>& StartEvents() const { return startEvents; }
    const std::vector<BossAnimEvent>& HitEvents() const { return hitEvents; }
    const std::vector<BossAnimEvent>& EndEvents() const { return endEvents; }
    int32_t MaxHits() const { return maxHits; }
    float HitFallbackTime() const { return hitFallbackTime; }
    float MinEndEventTime() const { return minEndEventTime; }
    const std::string& TrackState() const { return trackState; }
    float FallbackDuration() const { return fallbackDuration; }
    float LastAttackDurationOnBegin() const { return lastAttackDurationOnBegin; }
    const BossSkillVfx& StartVfx() const { return startVfx; }
    const BossSkillVfx& HitVfx() const { return hitVfx; }
    const std::shared_ptr<engine::AudioClip>& HitAudio() const { return hitAudio; }
    float HitShakeMagnitude() const { return hitShakeMagnitude; }
    float HitShakeDuration() const { return hitShakeDuration; }

    BossSkillType SkillType() const override { return BossSkillType::ForwardStrike; }
    const BossHitDefinition* Hit() const override { return &hit; }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BossSkillConfigSO::Describe(v, self);
        v.Member("animTrigger", self.animTrigger);
        v.Member("animState", self.animState);
        v.Member("resetTriggers", self.resetTriggers);
        v.Member("setStill", self.setStill);
        v.Member("facePlayerOnBegin", self.facePlayerOnBegin);
        v.Member("facePlayerUntilHit", self.facePlayerUntilHit);
        v.Member("startEvents", self.startEvents);
        v.Member("hitEvents", self.hitEvents);
        v.Member("endEvents", self.endEvents);
        v.Member("maxHits", self.maxHits);
        v.Member("hitFallbackTime", self.hitFallbackTime);
        v.Member("minEndEventTime", self.minEndEventTime);
        v.Member("trackState", self.trackState);
        v.Member("fallbackDuration", self.fallbackDuration);
        v.Member("lastAttackDurationOnBegin", self.lastAttackDurationOnBegin);
        v.Member("hit", self.hit);
        v.Member("startVfx", self.startVfx);
        v.Member("hitVfx", self.hitVfx);
        v.Member("hitShakeMagnitude", self.hitShakeMagnitude);
        v.Member("hitShakeDuration", self.hitShakeDuration);
    }
};

// Plays an attack and resolves its shaped hit on configured events, with a timed fall-back; over when the
// tracked state played through, on an end event, or when its duration ran out.
class ForwardStrikeSkill : public BossSkillLogicOf<ForwardStrikeSkillConfig> {
public:
    // The turn rate while facing the hero until the hit.
    static constexpr float FaceRate = 12;

    ForwardStrikeSkill() : BossSkillLogicOf(BossSkillType::ForwardStrike) {}

    void OnSetup() override;
    void Begin(engine::Vector3 playerPosition) override;
    BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) override;
    void OnAnimationEvent(BossAnimEvent animEvent) override;
    void Cancel() override;

    // Tries, counted whether or not a hit could land.
    int32_t HitCount() const { return hitCount; }
    float Duration() const { return duration; }

private:
    void TryHit();
    bool TrackedStatePlayedThrough();
    void ResetTriggers() const;

    int32_t trackStateHash = 0;
    int32_t animStateHash = 0;
    float elapsed = 0;
    float duration = 0;
    int32_t hitCount = 0;
    bool startEventSeen = false;
    bool endReached = false;
    bool trackedStateSeen = false;
};

}  // namespace game
