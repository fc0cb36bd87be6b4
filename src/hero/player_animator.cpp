/*
 * Turns hero requests into calls on a single Animator and decides the speed it runs at. Two
 * multipliers, gameplay speed and playback speed, are stored here and multiplied in
 * ActivePlaybackSpeed(); the gameplayPaused_ flag holds their product back until the run resumes.
 * Attack speed travels separately, as a controller parameter refreshed at Start and whenever one
 * of two game events fires. Queries about what is playing look at layer 0 and take a running
 * cross-fade into account. Awake has to run before Start, since it finds the component that Start
 * writes to.
 */
#include "hero/player_animator.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "hero/hero_host.h"
#include "run/gameplay_manager.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

void PlayerAnimator::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::anim::Animator>();
    // Both events lead to the same handler, bound to this object, so OnDestroy has to remove it
    // from both before the object goes.
    const auto update = GameEventBus::Event::Handler::Bind<&PlayerAnimator::UpdateAttackSpeed>(this);
    GameEventManager::OnCombatStats_RatePunchChanged += update;
    GameEventManager::OnPlayerAttackSpeedModifierChanged += update;
    subscribed_ = true;
}

void PlayerAnimator::OnDestroy() {
    // If Awake never ran there is nothing to remove; the flag also makes a second call do nothing.
    if (!subscribed_) return;
    const auto update = GameEventBus::Event::Handler::Bind<&PlayerAnimator::UpdateAttackSpeed>(this);
    GameEventManager::OnCombatStats_RatePunchChanged -= update;
    GameEventManager::OnPlayerAttackSpeedModifierChanged -= update;
    subscribed_ = false;
}

// Pulls the current values once, because the events subscribed in Awake report later changes only.
// Without a gameplay manager the gameplay speed keeps the value it has.
void PlayerAnimator::Start() {
    UpdateAttackSpeed();
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return;
    SetGameplaySpeed(manager->TimeMulti());
    // A hero joining a paused run stands still with it.
    if (manager->RunAnimationPause().hero) SetGameplayPaused(true);
}

void PlayerAnimator::SetAttackSpeed(float speed) {
    if (!animator) return;
    // Searching the list first leaves a controller without this parameter untouched; the search
    // ends at the first parameter with the hash.
    for (const engine::anim::AnimatorControllerParameter& parameter : animator->parameters()) {
        if (parameter.nameHash != AnimationLibHash::AttackSpeed) continue;
        // A parameter of another type is content's choice and is left alone.
        if (parameter.type == engine::anim::AnimatorParameterType::Float)
            animator->SetFloat(parameter.nameHash, speed);
        return;
    }
}

void PlayerAnimator::UpdateAttackSpeed() {
    // An interval of 0.5 s gives an attack speed of 2. Without an owner, or with an interval of 0,
    // nothing is divided and the parameter keeps its last value.
    const float interval = owner_ != nullptr ? owner_->EffectiveAttackInterval() : 0.0f;
    if (interval > 0) SetAttackSpeed(1.0f / interval);
}

void PlayerAnimator::ApplySpeed() {
    // Skipped while paused: a speed change during the pause would otherwise set the frozen hero
    // moving.
    if (!gameplayPaused_ && animator) animator->SetSpeed(ActivePlaybackSpeed());
}

void PlayerAnimator::SetGameplaySpeed(float speed) {
    gameplaySpeed_ = std::max(0.0f, speed);
    ApplySpeed();
}

void PlayerAnimator::SetPlaybackSpeed(float speed) {
    playbackSpeed_ = std::max(0.0f, speed);
    ApplySpeed();
}

// A repeated pause is ignored, so the owner's skills are told once. Resuming has no such check: it
// sets the speed and tells the owner even if nothing was paused. With gameplay speed 2 and
// playback speed 0.5 the component resumes at 1.
void PlayerAnimator::SetGameplayPaused(bool paused) {
    if (paused) {
        if (gameplayPaused_) return;
        gameplayPaused_ = true;
        if (animator) animator->SetSpeed(0);
        if (owner_ != nullptr) owner_->SetSkillPresentationPaused(true);
        return;
    }
    if (animator) animator->SetSpeed(ActivePlaybackSpeed());
    gameplayPaused_ = false;
    if (owner_ != nullptr) owner_->SetSkillPresentationPaused(false);
}

void PlayerAnimator::PlayState(int32_t stateHash, float transition) {
    if (animator) animator->CrossFadeInFixedTime(stateHash, transition);
}

void PlayerAnimator::PlayState(std::string_view stateName, float transition) {
    if (animator) animator->CrossFadeInFixedTime(stateName, transition);
}

void PlayerAnimator::PlayIdle(float transition) {
    if (!animator) return;
    int32_t idle = owner_ != nullptr ? owner_->IdleAnimationStateHash() : AnimationLibHash::Idle;
    if (!animator->HasState(0, idle)) idle = AnimationLibHash::Idle;
    if (!IsPlayingOrBlendingTo(idle)) PlayState(idle, transition);
    SetFloat("vel", 0);
}

bool PlayerAnimator::IsPlayingOrBlendingTo(int32_t stateHash) const {
    if (!animator) return false;
    // During a transition the state being left does not count, so a hero fading out of idle is not
    // taken for idle and PlayIdle fades it back in.
    const engine::anim::AnimatorStateInfo info = animator->IsInTransition(0)
                                                     ? animator->GetNextAnimatorStateInfo(0)
                                                     : animator->GetCurrentAnimatorStateInfo(0);
    return info.shortNameHash == stateHash;
}

void PlayerAnimator::PlayDead(float transition) {
    if (animator && animator->HasState(0, AnimationLibHash::Die))
        PlayState(AnimationLibHash::Die, transition);
}

void PlayerAnimator::PlayRevive(float transition) {
    PlayState(AnimationLibHash::Revive, transition);
}

void PlayerAnimator::PlaySleep(bool startSleep, float transition) {
    PlayState(startSleep ? AnimationLibHash::StartSleep : AnimationLibHash::SleepIdle, transition);
}

void PlayerAnimator::PlayAttack(float transition) {
    PlayState(AnimationLibHash::DefaultShoot_execute, transition);
}

void PlayerAnimator::PlayAttackCombo(int comboIndex, float transition) {
    switch (comboIndex) {
        case 1:
            PlayState(AnimationLibHash::MultipleShoot_execute, transition);
            return;
        case 2:
            PlayState(AnimationLibHash::Shoot360_execute, transition);
            return;
        // Anything but 1 and 2, such as 0 or a negative index, ends up as the plain attack.
        default:
            PlayAttack(transition);
            return;
    }
}

void PlayerAnimator::PlaySkill(float transition) {
    PlayState(AnimationLibHash::Rainbow_Execute, transition);
}

bool PlayerAnimator::PlayStateDuringGameplayPause(int32_t stateHash, float transition) {
    if (!animator || stateHash == 0 || !animator->HasState(0, stateHash)) return false;
    PlayState(stateHash, transition);
    // gameplayPaused_ stays true, so ApplySpeed keeps off the component and the state runs at 1
    // whatever the stored speeds are.
    if (gameplayPaused_) animator->SetSpeed(1);
    return true;
}

void PlayerAnimator::FreezeGameplayAnimationIfPaused() {
    if (gameplayPaused_ && animator) animator->SetSpeed(0);
}

// Tries the incoming state first, then the one being left, so a state that is still fading out is
// found too. On false, info may hold the data of another state; the callers below replace it with
// 0.
bool PlayerAnimator::TryGetStateInfo(int32_t stateHash, engine::anim::AnimatorStateInfo& info) const {
    if (!animator) return false;
    if (animator->IsInTransition(0)) {
        info = animator->GetNextAnimatorStateInfo(0);
        if (info.shortNameHash == stateHash) return true;
    }
    info = animator->GetCurrentAnimatorStateInfo(0);
    return info.shortNameHash == stateHash;
}

bool PlayerAnimator::TryGetStateNormalizedTime(int32_t stateHash, float& normalizedTime) const {
    engine::anim::AnimatorStateInfo info;
    const bool found = TryGetStateInfo(stateHash, info);
    normalizedTime = found ? info.normalizedTime : 0.0f;
    return found;
}

bool PlayerAnimator::HasState(int32_t stateHash) const {
    const engine::anim::Animator* component = animator.Get();
    return component != nullptr && component->HasState(0, stateHash);
}

bool PlayerAnimator::TryGetStateDuration(int32_t stateHash, float& duration) const {
    engine::anim::AnimatorStateInfo info;
    const bool found = TryGetStateInfo(stateHash, info);
    duration = found ? info.length : 0.0f;
    return found && duration > 0;
}

void PlayerAnimator::SetInteger(std::string_view name, int value) {
    if (animator) animator->SetInteger(name, value);
}

void PlayerAnimator::SetBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void PlayerAnimator::SetFloat(std::string_view name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void PlayerAnimator::SetTrigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void PlayerAnimator::ResetTrigger(std::string_view name) {
    if (animator) animator->ResetTrigger(name);
}

}  // namespace game
