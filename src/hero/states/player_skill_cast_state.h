#pragma once

#include <cstdint>

#include "engine/object.h"
#include "hero/states/player_state.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game {

class ILoopingSkillLogic;
class PlayerAnimator;
class SkillBaseLogic;

// Casts one skill instance, set before entry, and ends in a recovery of 0 s. A skill with a wind-up
// charges, speeds its cast animation so the hit lands when the wind-up ends, triggers then and may hold
// the animation while it channels; a looping skill triggers when its cast animation ends and leaves after
// its loop end; any other skill triggers at its hit time (or its animation event) and leaves when the
// animation ends. Without an animator every duration falls back to time. An instance released during
// the cast ends it.
class PlayerSkillCastState : public PlayerState {
public:
    static constexpr float kCrossFade = 0.05f;
    static constexpr float kIdleCrossFade = 0.2f;
    // Added to the animation's length before a cast ends.
    static constexpr float kEndMargin = 0.1f;
    // A looping cast triggers after this long when its length is unknown; a plain cast ends after it plus
    // the margin.
    static constexpr float kFallbackCastDuration = 1.0f;
    static constexpr float kLoopEndWait = 0.5f;
    static constexpr float kFallbackLoopEndDuration = 0.95f;
    static constexpr float kMaxReleaseDuration = 1.9f;

    using PlayerState::PlayerState;

    void SetSkillInstance(AbilityRuntimeInstance* instance) { skillInstance = instance; }
    // Null when none was set or it was released since.
    AbilityRuntimeInstance* SkillInstance() const { return skillInstance.Get(); }

    void Enter() override;
    void OnUpdate(float deltaTime) override;
    void Exit() override;

    // Animation events, honoured while this state is current.
    void OnAnimationHit();
    void OnChargeAnimationHit();
    void OnLoopEndAnimationHit();
    // Triggers the instance at most once per entry.
    void TriggerSkill();

private:
    SkillBaseLogic* Logic() const;
    ILoopingSkillLogic* LoopingLogic() const;
    bool IsCurrent() const;
    void UpdateLooping(PlayerAnimator* animator, float deltaTime);
    void UpdateWindup(PlayerAnimator* animator);
    void UpdatePlain(PlayerAnimator* animator, float deltaTime);
    void LearnAnimationDuration(const PlayerAnimator* animator);
    void StartLoopEnd();
    void ApplyWindupSpeed(PlayerAnimator& animator);
    void RestoreWindupSpeed();
    void ReleaseHold();
    // After the wind-up: holds while channelling, then plays out the cast before recovery.
    void Release(PlayerAnimator* animator);

    engine::Ref<AbilityRuntimeInstance> skillInstance;
    bool looping = false;
    int32_t castStateHash = 0;
    float castHitTime = -1;
    float elapsed = 0;
    float animationDuration = 0;
    bool triggered = false;
    float windupDuration = 0;
    float windupTargetTime = 1;
    bool windupSpeedApplied = false;
    float speedBeforeWindup = 1;
    bool chargeNotified = false;
    float holdNormalizedTime = -1;
    bool holding = false;
    float speedBeforeHold = 1;
    float releaseElapsed = 0;
    bool loopEndStarted = false;
    float loopEndWait = 0;
    float loopEndElapsed = 0;
    float loopEndDuration = 0;
};

}  // namespace game
