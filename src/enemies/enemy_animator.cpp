/*
 * Turns requests about an enemy's animation into cross-fades, parameter writes and playback speed
 * on one engine Animator. Idling and walking share a single movement state and differ only in a
 * blend parameter, while attacks, hits and death fade to states of their own. The run's speed and
 * pause are remembered here, so a speed set during a pause takes effect on resuming. With no
 * Animator found, requests to it do nothing.
 */
#include "enemies/enemy_animator.h"

#include <algorithm>

#include "enemies/enemy_imported_animation_actions.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

void EnemyAnimator::Awake() {
    // An animator already assigned is kept. The lookup may find none, hence the tests before each
    // use.
    if (!animator) animator = gameObject()->GetComponent<engine::anim::Animator>();
    if (gameObject()->GetComponent<EnemyImportedAnimationActions>() == nullptr) {
        gameObject()->AddComponent<EnemyImportedAnimationActions>();
    }
}

void EnemyAnimator::SetApplyRootMotion(bool enabled) {
    if (animator) animator->SetApplyRootMotion(enabled);
}

void EnemyAnimator::PlayIdle(float transition) {
    if (!animator) return;
    EnsureMovementState(transition);
    animator->SetFloat(AnimationLibHash::Vel, IdleBlend);
}

// The speed is ignored: walking uses the fixed MoveBlend whatever the enemy's pace.
void EnemyAnimator::PlayMove(float /*speed*/, float transition) {
    if (!animator) return;
    EnsureMovementState(transition);
    animator->SetFloat(AnimationLibHash::Vel, MoveBlend);
}

void EnemyAnimator::EnsureMovementState(float transition) {
    // Without this test, repeated idle or move calls would start the fade over and the blend would
    // never settle.
    if (!animator || IsPlayingOrTransitioningTo(AnimationLibHash::EnemyNormal_Movement)) return;
    CrossFade(AnimationLibHash::EnemyNormal_Movement, transition);
}

bool EnemyAnimator::IsPlayingOrTransitioningTo(int32_t hash) const {
    if (!animator) return false;
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(hash)) return true;
    // The next state is asked for only during a transition.
    return animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName(hash);
}

void EnemyAnimator::StopMovementBlend() {
    if (animator) animator->SetFloat(AnimationLibHash::Vel, IdleBlend);
}

void EnemyAnimator::PlayAttack(float transition) {
    if (!animator) return;
    // The blend parameter outlasts the state change, so it is lowered now and the movement state
    // later resumes from idle rather than from walking.
    StopMovementBlend();
    CrossFade(AnimationLibHash::EnemyNormal_Attack, transition);
}

void EnemyAnimator::PlayTakeDamage(float transition) {
    CrossFade(AnimationLibHash::EnemyNormal_TakeDamage, transition);
}

void EnemyAnimator::PlayDead(float transition) {
    CrossFade(AnimationLibHash::EnemyNormal_Die, transition);
}

// The duration reaches the same fixed-time cross-fade that PlayStateAt gives seconds, so it is in
// seconds too.
void EnemyAnimator::PlayState(int32_t stateHash, float normalizedTransitionDuration) {
    CrossFade(stateHash, normalizedTransitionDuration);
}

void EnemyAnimator::PlayState(std::string_view stateName, float normalizedTransitionDuration) {
    if (animator) animator->CrossFadeInFixedTime(stateName, normalizedTransitionDuration);
}

// A negative start offset is raised to 0, the beginning of the state.
void EnemyAnimator::PlayStateAt(int32_t stateHash, float transitionSeconds, float startOffsetSeconds) {
    if (animator)
        animator->CrossFadeInFixedTime(stateHash, transitionSeconds, std::max(startOffsetSeconds, 0.0f));
}

void EnemyAnimator::CrossFade(int32_t stateHash, float transition) {
    if (animator) animator->CrossFadeInFixedTime(stateHash, transition);
}

// Looks through the controller's parameters first, so one without an attack speed is left
// untouched.
void EnemyAnimator::SetAttackSpeed(float speed) {
    if (!animator) return;
    for (const engine::anim::AnimatorControllerParameter& parameter : animator->parameters()) {
        if (parameter.nameHash != AnimationLibHash::AttackSpeed) continue;
        // A parameter of another type is content's choice and is left alone.
        if (parameter.type == engine::anim::AnimatorParameterType::Float)
            animator->SetFloat(parameter.nameHash, speed);
        return;
    }
}

void EnemyAnimator::SetGameplaySpeed(float speed) {
    // Stored even while paused or without an animator; a negative speed becomes 0.
    gameplaySpeed = std::max(speed, 0.0f);
    if (!isGameplayPaused && animator) animator->SetSpeed(PlayableGameplaySpeed());
}

void EnemyAnimator::SetGameplayPaused(bool paused) {
    if (paused) {
        if (isGameplayPaused) return;
        isGameplayPaused = true;
        if (animator) animator->SetSpeed(0);
        return;
    }
    // Resuming applies whatever speed was stored last, and doing so when not paused merely sets it
    // again.
    if (animator) animator->SetSpeed(PlayableGameplaySpeed());
    isGameplayPaused = false;
}

void EnemyAnimator::SetInteger(std::string_view name, int value) {
    if (animator) animator->SetInteger(name, value);
}

void EnemyAnimator::SetBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void EnemyAnimator::SetFloat(std::string_view name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void EnemyAnimator::SetTrigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void EnemyAnimator::ResetTrigger(std::string_view name) {
    if (animator) animator->ResetTrigger(name);
}

}  // namespace game
