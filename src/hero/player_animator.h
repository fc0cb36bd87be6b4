#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

class HeroHost;

// Drives the hero's animation controller: plays states by id with fixed-time cross-fades, reports how
// far a state is (the hero states time hits and casts on it), and plays at the run's gameplay speed ×
// the states' own playback speed, standing still while the run is paused. Every operation does nothing,
// or answers false or 0, while the animation component is missing. Main thread only.
class PlayerAnimator : public engine::Behaviour {
public:
    // The driven component; when unset, the one on the same object is taken at creation.
    engine::Ref<engine::anim::Animator> animator;

    // The owner; it outlives this component. May stay unset.
    void SetOwner(HeroHost* owner) { owner_ = owner; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override { animator = clones.Remap(animator); }

    engine::anim::Animator* Animator() const { return animator.Get(); }

    void SetAttackSpeed(float speed);
    // 1 / the owner's attack interval, when positive.
    void UpdateAttackSpeed();

    // Negative counts as 0. While paused only stored; resuming applies it.
    void SetGameplaySpeed(float speed);
    void SetPlaybackSpeed(float speed);
    float PlaybackSpeed() const { return playbackSpeed_; }
    // A gameplay speed of 0 plays at 1: only the pause stops the hero.
    float PlayableGameplaySpeed() const { return gameplaySpeed_ > 0 ? gameplaySpeed_ : 1.0f; }
    float ActivePlaybackSpeed() const { return PlayableGameplaySpeed() * playbackSpeed_; }
    void SetGameplayPaused(bool paused);
    bool IsGameplayPaused() const { return gameplayPaused_; }

    void PlayState(int32_t stateHash, float transition);
    void PlayState(std::string_view stateName, float transition);
    // The owner's idle state, "Idle" when the controller lacks it; not restarted while it plays or is
    // faded into. Always stops the movement blend.
    void PlayIdle(float transition);
    bool IsPlayingOrBlendingTo(int32_t stateHash) const;
    void PlayDead(float transition);
    void PlayRevive(float transition);
    void PlaySleep(bool startSleep, float transition);
    void PlayAttack(float transition);
    void PlayAttackCombo(int comboIndex, float transition);
    void PlaySkill(float transition);
    // Plays a state although the run is paused (the controller runs at 1 until frozen again); false, and
    // nothing changes, for 0 or a state the controller lacks.
    bool PlayStateDuringGameplayPause(int32_t stateHash, float transition);
    void FreezeGameplayAnimationIfPaused();

    // The state faded into, else the current one, when it has that id.
    bool TryGetStateNormalizedTime(int32_t stateHash, float& normalizedTime) const;
    // The controller's first layer has the state.
    bool HasState(int32_t stateHash) const;
    // As above, the state's length in seconds; true only for a positive length.
    bool TryGetStateDuration(int32_t stateHash, float& duration) const;

    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

private:
    // The info of the state with that id among the fading-in and the current one; false when neither.
    bool TryGetStateInfo(int32_t stateHash, engine::anim::AnimatorStateInfo& info) const;
    void ApplySpeed();

    HeroHost* owner_ = nullptr;
    bool gameplayPaused_ = false;
    float gameplaySpeed_ = 1;
    float playbackSpeed_ = 1;
    bool subscribed_ = false;
};

}  // namespace game
