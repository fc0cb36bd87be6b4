#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

// Drives an enemy's animation controller: turns the contract's requests (idle, walk, attack, flinch,
// death) into cross-fades and parameter changes, applies the attack-speed factor and follows the run's
// speed and pause. Every operation does nothing while the animation component is missing.
//
// Contract of an enemy's controller: states "Movement" (blend driven by the float "vel", 0 stands,
// 1 walks), "Attack", "Take Damage", "Die"; optional float "attackspeed"; optional custom attack state.
class EnemyAnimator : public engine::Behaviour {
public:
    static constexpr float IdleBlend = 0;
    static constexpr float MoveBlend = 1;
    static constexpr const char* MovementStateName = "Movement";

    // The driven component; when unset, the one on the same object is taken at creation.
    engine::Ref<engine::anim::Animator> animator;

    // Also adds the animation event relay when the object has none.
    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override { animator = clones.Remap(animator); }

    engine::anim::Animator* Animator() const { return animator.Get(); }
    void SetApplyRootMotion(bool enabled);

    void PlayIdle(float transition);
    // The speed does not change the walk's pace.
    void PlayMove(float speed, float transition);
    // Cross-fades to "Movement" unless it plays or is being faded into already.
    void EnsureMovementState(float transition);
    bool IsPlayingOrTransitioningTo(int32_t hash) const;
    void StopMovementBlend();
    void PlayAttack(float transition);
    void PlayTakeDamage(float transition);
    void PlayDead(float transition);
    // A fixed-time cross-fade, whatever the parameter's name says.
    void PlayState(int32_t stateHash, float normalizedTransitionDuration);
    void PlayState(std::string_view stateName, float normalizedTransitionDuration);
    // Starts the state max(startOffsetSeconds, 0) seconds in.
    void PlayStateAt(int32_t stateHash, float transitionSeconds, float startOffsetSeconds);

    // Sets "attackspeed" when the controller's first parameter of that name is a float.
    void SetAttackSpeed(float speed);
    // Negative counts as 0; a speed of 0 plays at 1 (only the pause stops the animations).
    void SetGameplaySpeed(float speed);
    void SetGameplayPaused(bool paused);
    float PlayableGameplaySpeed() const { return gameplaySpeed > 0 ? gameplaySpeed : 1.0f; }
    bool IsGameplayPaused() const { return isGameplayPaused; }

    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

private:
    void CrossFade(int32_t stateHash, float transition);

    float gameplaySpeed = 1;
    bool isGameplayPaused = false;
};

}  // namespace game
