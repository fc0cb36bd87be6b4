/*
 * Carries one skill cast from its animation to recovery along one of three paths chosen in Enter:
 * looping, wind-up or plain. Animation events and the timers in OnUpdate both lead to
 * TriggerSkill, which acts once per cast, so whichever comes first wins. The wind-up and the
 * channel hold alter the animator's playback speed, and each remembers the speed it has to give
 * back. Enter reads the logic and config through skillInstance, so that has to be set beforehand.
 */
#include "hero/states/player_skill_cast_state.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/i_looping_skill_logic.h"
#include "skills/framework/skill_base_logic.h"

namespace game {

// Looked up on each call instead of being kept, because the instance can go away during a cast;
// callers have to expect null.
SkillBaseLogic* PlayerSkillCastState::Logic() const {
    const AbilityRuntimeInstance* instance = skillInstance.Get();
    return instance != nullptr ? instance->Logic() : nullptr;
}

ILoopingSkillLogic* PlayerSkillCastState::LoopingLogic() const {
    return dynamic_cast<ILoopingSkillLogic*>(Logic());
}

bool PlayerSkillCastState::IsCurrent() const {
    return player.CurrentState() == this;
}

void PlayerSkillCastState::Enter() {
    loopEndElapsed = 0;
    loopEndDuration = 0;
    loopEndWait = 0;
    elapsed = 0;
    animationDuration = 0;
    triggered = false;
    loopEndStarted = false;
    windupSpeedApplied = false;
    chargeNotified = false;
    holding = false;
    releaseElapsed = 0;

    SkillBaseLogic* logic = Logic();
    looping = LoopingLogic() != nullptr;
    // Looping takes precedence: a looping logic's wind-up duration is not even asked for.
    windupDuration = logic != nullptr && !looping ? std::max(0.0f, logic->CastWindupDuration()) : 0.0f;
    holdNormalizedTime = logic != nullptr ? logic->CastChannelHoldNormalizedTime() : -1.0f;
    const AbilityRuntimeInstance* instance = skillInstance.Get();
    const BaseAbilities* config = instance != nullptr ? instance->Config().get() : nullptr;
    if (windupDuration > 0)
        castStateHash = config != nullptr ? config->CastAnimationStateHash() : 0;
    else
        castStateHash = player.GetSkillAnimationStateHash(config);
    castHitTime = config != nullptr ? config->CastHitNormalizedTime : -1.0f;
    // The point of the animation the wind-up should end on. A hit time of 0.6 is used as it is; a
    // negative one, 0, or 1 and above means the end of the animation.
    windupTargetTime = castHitTime > 0 && castHitTime < 1 ? castHitTime : 1.0f;

    engine::Transform* visual = player.VisualTransform();
    engine::Vector3 aim(0.0f);
    if (const BaseEnemyControl* target = player.CurrentTarget())
        aim = target->transform()->position() - player.transform()->position();
    else if (visual != nullptr)
        aim = visual->rotation() * engine::Vector3(0, 0, 1);
    const engine::Vector3 locked = player.LockAttackDirection(aim);
    if (visual != nullptr && glm::dot(locked, locked) > 0)
        visual->SetRotation(engine::VectorMath::LookRotation(locked));

    if (logic != nullptr) logic->OnCastStart();
    PlayerAnimator* animator = player.GetPlayerAnimator();
    if (castStateHash != 0) {
        if (animator != nullptr) animator->PlayState(castStateHash, kCrossFade);
        return;
    }
    if (animator != nullptr) animator->PlayIdle(kIdleCrossFade);
    // With no cast animation there is no event from one to announce the charge, so it is announced
    // here with the full wind-up still ahead.
    if (windupDuration > 0) OnChargeAnimationHit();
}

void PlayerSkillCastState::OnChargeAnimationHit() {
    if (!IsCurrent() || chargeNotified || triggered) return;
    chargeNotified = true;
    float timeToRelease = 0;
    const PlayerAnimator* animator = player.GetPlayerAnimator();
    float length = 0;
    float normalizedTime = 0;
    if (windupDuration > 0) {
        timeToRelease = std::max(0.0f, windupDuration - elapsed);
    } else if (looping && animator != nullptr && animator->TryGetStateDuration(castStateHash, length) &&
               animator->TryGetStateNormalizedTime(castStateHash, normalizedTime)) {
        timeToRelease = std::max(0.0f, length * (1.0f - normalizedTime));
    }
    if (SkillBaseLogic* logic = Logic()) logic->OnCastCharge(timeToRelease);
}

void PlayerSkillCastState::TriggerSkill() {
    if (triggered) return;
    // Raised first, so an event arriving while the skill triggers cannot trigger it again.
    triggered = true;
    if (AbilityRuntimeInstance* instance = skillInstance.Get()) instance->Trigger();
}

void PlayerSkillCastState::OnAnimationHit() {
    if (IsCurrent()) TriggerSkill();
}

void PlayerSkillCastState::OnLoopEndAnimationHit() {
    if (IsCurrent() && looping && !loopEndStarted && LoopingLogic() != nullptr) StartLoopEnd();
}

void PlayerSkillCastState::OnUpdate(float deltaTime) {
    // Tells an instance that was set and has since gone from one never set: the first ends the
    // cast, the second runs on by the timers.
    if (skillInstance.IsSet() && !skillInstance) {
        player.GoToRecovery(0);
        return;
    }
    PlayerAnimator* animator = player.GetPlayerAnimator();
    if (looping) {
        UpdateLooping(animator, deltaTime);
    } else if (windupDuration > 0) {
        elapsed += deltaTime;
        UpdateWindup(animator);
    } else {
        UpdatePlain(animator, deltaTime);
    }
}

// Asked again on each update while the duration is 0, which stands for not yet known.
void PlayerSkillCastState::LearnAnimationDuration(const PlayerAnimator* animator) {
    float length = 0;
    if (animationDuration == 0 && animator != nullptr && animator->TryGetStateDuration(castStateHash, length))
        animationDuration = length;
}

void PlayerSkillCastState::UpdateLooping(PlayerAnimator* animator, float deltaTime) {
    ILoopingSkillLogic* loopingLogic = LoopingLogic();
    if (!triggered) {
        elapsed += deltaTime;
        LearnAnimationDuration(animator);
        float normalizedTime = 0;
        const bool castEnded = animator != nullptr &&
                               animator->TryGetStateNormalizedTime(castStateHash, normalizedTime) &&
                               normalizedTime >= 1;
        // Keeps the cast from stalling when the animator never reports its end: the learned length
        // plus a margin, or a fixed time while no length is known.
        const float timeout = animationDuration > 0 ? animationDuration + kEndMargin : kFallbackCastDuration;
        if (castEnded || elapsed >= timeout) TriggerSkill();
        return;
    }
    if (!loopEndStarted) {
        if (loopingLogic == nullptr || !loopingLogic->IsLoopEndRequested()) return;
        // Counts only from the logic's request. The loop end starts once its animation shows, or
        // after kLoopEndWait if it never does, as with a hash of 0.
        loopEndWait += deltaTime;
        const int32_t loopEndHash = loopingLogic->LoopEndAnimationStateHash();
        const bool loopEndShowing =
            loopEndHash != 0 && animator != nullptr && animator->IsPlayingOrBlendingTo(loopEndHash);
        if (loopEndShowing || loopEndWait >= kLoopEndWait) StartLoopEnd();
        return;
    }
    loopEndElapsed += deltaTime;
    if (loopEndElapsed >= loopEndDuration) player.GoToRecovery(0);
}

void PlayerSkillCastState::StartLoopEnd() {
    ILoopingSkillLogic* loopingLogic = LoopingLogic();
    loopEndWait = 0;
    loopEndElapsed = 0;
    // Set before the logic is told, so neither a loop-end event nor the next update can start the
    // ending twice.
    loopEndStarted = true;
    float length = 0;
    const PlayerAnimator* animator = player.GetPlayerAnimator();
    const int32_t loopEndHash = loopingLogic != nullptr ? loopingLogic->LoopEndAnimationStateHash() : 0;
    loopEndDuration = animator != nullptr && animator->TryGetStateDuration(loopEndHash, length)
                          ? length
                          : kFallbackLoopEndDuration;
    if (loopingLogic != nullptr) loopingLogic->OnLoopEndAnimation();
}

void PlayerSkillCastState::UpdateWindup(PlayerAnimator* animator) {
    // An animation event may have triggered the skill before the wind-up was over; the rest of the
    // wind-up is then skipped.
    if (triggered) {
        RestoreWindupSpeed();
        Release(animator);
        return;
    }
    if (!windupSpeedApplied && animator != nullptr) ApplyWindupSpeed(*animator);
    if (elapsed < windupDuration) return;
    // Has to come before Release, whose hold would otherwise record the wind-up speed as the one
    // to return to.
    RestoreWindupSpeed();
    TriggerSkill();
    if (!IsCurrent()) return;
    Release(animator);
}

// Stretches or squeezes the animation so that it reaches windupTargetTime as the wind-up ends. It
// changes nothing until the animator knows the length, so UpdateWindup keeps trying. With length
// 1, target 0.6 and normalized time 0.1, 0.5 remains; at speed 1 and 1 second of wind-up left, the
// speed becomes 0.5. The floor of 0.01 prevents a division by zero.
void PlayerSkillCastState::ApplyWindupSpeed(PlayerAnimator& animator) {
    float length = 0;
    if (!animator.TryGetStateDuration(castStateHash, length)) return;
    windupSpeedApplied = true;
    speedBeforeWindup = animator.PlaybackSpeed();
    float normalizedTime = 0;
    if (!animator.TryGetStateNormalizedTime(castStateHash, normalizedTime)) normalizedTime = 0;
    const float remaining = length * std::max(0.0f, windupTargetTime - normalizedTime);
    if (remaining > 0)
        animator.SetPlaybackSpeed(remaining * speedBeforeWindup / std::max(0.01f, windupDuration - elapsed));
}

void PlayerSkillCastState::RestoreWindupSpeed() {
    if (!windupSpeedApplied) return;
    windupSpeedApplied = false;
    if (PlayerAnimator* animator = player.GetPlayerAnimator()) animator->SetPlaybackSpeed(speedBeforeWindup);
}

void PlayerSkillCastState::ReleaseHold() {
    if (!holding) return;
    holding = false;
    if (PlayerAnimator* animator = player.GetPlayerAnimator()) animator->SetPlaybackSpeed(speedBeforeHold);
}

// Called on each update after the trigger of a wind-up cast. Without a hold time it recovers at
// once; otherwise it freezes the animation at that time while the logic channels, then lets it
// play out.
void PlayerSkillCastState::Release(PlayerAnimator* animator) {
    if (castStateHash == 0 || holdNormalizedTime < 0 || animator == nullptr) {
        player.GoToRecovery(0);
        return;
    }
    float normalizedTime = 0;
    const bool reported = animator->TryGetStateNormalizedTime(castStateHash, normalizedTime);
    const SkillBaseLogic* logic = Logic();
    if (logic != nullptr && logic->IsChanneling()) {
        if (reported && normalizedTime >= holdNormalizedTime) {
            if (!holding) {
                holding = true;
                const float speed = animator->PlaybackSpeed();
                // A recorded speed of 0 would leave the animation frozen after the hold, so 1
                // takes its place.
                speedBeforeHold = speed > 0 ? speed : 1.0f;
            }
            if (animator->PlaybackSpeed() != 0) animator->SetPlaybackSpeed(0);
        }
        return;
    }
    ReleaseHold();
    releaseElapsed += GameplayManager::GameplayDeltaTime();
    // The limit counts gameplay time from the end of channeling, so a long channel does not use it
    // up. A cast state the animator no longer reports ends the release at once.
    if (releaseElapsed < kMaxReleaseDuration && reported && normalizedTime < 1) return;
    player.GoToRecovery(0);
}

void PlayerSkillCastState::UpdatePlain(PlayerAnimator* animator, float deltaTime) {
    elapsed += deltaTime;
    LearnAnimationDuration(animator);
    float normalizedTime = 0;
    // A negative hit time leaves the trigger to the animation event or, failing that, to the end
    // of the cast below.
    if (!triggered && castHitTime >= 0 && animator != nullptr &&
        animator->TryGetStateNormalizedTime(castStateHash, normalizedTime) && normalizedTime >= castHitTime) {
        TriggerSkill();
        if (!IsCurrent()) return;
    }
    const float castEnd = (animationDuration > 0 ? animationDuration : kFallbackCastDuration) + kEndMargin;
    if (elapsed < castEnd) return;
    TriggerSkill();
    // The skill may have moved the player to another state, which going to recovery would
    // override.
    if (!IsCurrent()) return;
    player.GoToRecovery(0);
}

// Gives back the playback speed even when the cast is broken off during the wind-up or the hold.
// The logic hears of the end whether or not the skill was triggered.
void PlayerSkillCastState::Exit() {
    ReleaseHold();
    RestoreWindupSpeed();
    if (SkillBaseLogic* logic = Logic()) logic->OnCastEnd();
}

}  // namespace game
