#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/animated_component.h"

namespace engine::anim {

class AnimationEventReceiver;

// What a layer plays: the state's hashes, its clip length in seconds and how far it is, in clip lengths
// since it started (1 is one play-through; looping states keep counting). All zero for no state.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.f;
    float length = 0.f;
    bool loop = false;
    // The state's speed and its speed parameter's value (1 without one).
    float speed = 0.f;
    float speedMultiplier = 0.f;

    bool IsName(int hash) const { return hash != 0 && (hash == shortNameHash || hash == fullPathHash); }
};

// A headless animator: plays one layer of a controller's states (layer 0), cross-fades between them over a
// fixed time, keeps the typed parameters and raises the clips' events. The host advances it in the
// animation phase (between update and late update) while its object is live; Advance steps it by hand.
// Main thread only.
//
// Time: a state advances by deltaTime x animator speed x state speed x its speed parameter, in seconds of
// clip; a negative product counts as 0. During a cross-fade both states advance; once the fade time has
// passed (in the same scaled seconds) the next state becomes the current one. A cross-fade requested
// during another one first ends the running one (its next state becomes current) and then starts.
//
// Root motion: while applyRootMotion is on, each step moves this object by the clip seconds it plays of
// each state's authored root motion (rotated by the object's rotation; a clip that does not loop stops
// moving it at its end), the states of a fade sharing it by the fade's progress.
//
// Events: an event fires when its state's time passes the event's point, on each loop of a looping state
// and once for any other, for the current state and, during a fade, for the next one; a state that starts
// exactly on an event's point fires it. Events go to the components of this object that registered the
// name (AnimationEventReceiver), in component order.
class Animator : public AnimatedComponent {
public:
    Animator() = default;

    const AnimatorControllerPtr& controller() const { return controller_; }
    // Starts the controller's default state from its beginning with every parameter at its default;
    // nullptr leaves the animator without states.
    void SetController(AnimatorControllerPtr controller);

    // Starts over as SetController does with the controller it holds: the default state from its start,
    // every parameter at its default.
    void Rebind() { SetController(controller_); }
    // Poses the current state where it stands, without advancing it; events at its start fire.
    void Evaluate() { Advance(0.f); }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // Layer 0 only; other layers answer as empty.
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // All zero outside a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Switches to the state at once, startOffsetSeconds into its clip.
    void Play(int stateHash, float startOffsetSeconds = 0.f);
    void Play(std::string_view stateName, float startOffsetSeconds = 0.f);
    // Fades from the current state into stateHash over transitionSeconds, starting it
    // max(startOffsetSeconds, 0) seconds into its clip; a fade time of 0 or less switches at once. An
    // unknown state is logged and changes nothing.
    void CrossFadeInFixedTime(int stateHash, float transitionSeconds, float startOffsetSeconds = 0.f);
    void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds,
                              float startOffsetSeconds = 0.f);
    // As CrossFadeInFixedTime with times in clip lengths: the fade lasts normalizedTransition x the length
    // of the state it leaves (the one a running fade was going to), and stateHash starts
    // normalizedStartTime x its own length into its clip. A state left of length 0 switches at once.
    void CrossFade(int stateHash, float normalizedTransition, float normalizedStartTime = 0.f);
    void CrossFade(std::string_view stateName, float normalizedTransition, float normalizedStartTime = 0.f);
    // Switches at once to the state, normalizedTime x its length into its clip (negative: its start).
    // Only layer 0 plays: another layer is logged and changes nothing, as does an unknown state.
    void PlayFromNormalizedTime(int stateHash, int layer, float normalizedTime);

    // Parameters by name hash or by name. A missing parameter, or one of another type, is logged and left
    // alone (reads answer 0 or false). A trigger is a bool that stays set until reset.
    const std::vector<AnimatorControllerParameter>& parameters() const;
    void SetFloat(int nameHash, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int nameHash) const;
    float GetFloat(std::string_view name) const;
    void SetInteger(int nameHash, int value);
    void SetInteger(std::string_view name, int value);
    int GetInteger(int nameHash) const;
    int GetInteger(std::string_view name) const;
    void SetBool(int nameHash, bool value);
    void SetBool(std::string_view name, bool value);
    bool GetBool(int nameHash) const;
    bool GetBool(std::string_view name) const;
    void SetTrigger(int nameHash);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int nameHash);
    void ResetTrigger(std::string_view name);

    // One step of deltaTime seconds (scaled game time), events included.
    void Advance(float deltaTime);

protected:
    void AdvanceAnimation(const FrameTime& time) override;

private:
    struct Playing {
        int state = -1;
        float time = 0.f;      // clip seconds since the state started
        bool started = false;  // has advanced since it began: later steps fire events strictly after time
    };
    struct ParameterValue {  // the member of the parameter's type is the one in use
        float f = 0.f;
        int i = 0;
        bool b = false;
    };

    const AnimatorControllerState* StateOf(const Playing& playing) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    float RateOf(const AnimatorControllerState& state) const;
    // Index of the parameter of that hash and type, logging a mismatch (under name when given); -1 when
    // unusable.
    int ParameterIndex(int nameHash, AnimatorParameterType type, std::string_view name) const;
    void SetValue(int nameHash, AnimatorParameterType type, ParameterValue value, std::string_view name = {});
    ParameterValue GetValue(int nameHash, AnimatorParameterType type, std::string_view name = {}) const;
    // Advances one playing state by clip seconds and fires the events it passes; false when an event
    // handler changed what plays (or ended the animator), which ends this step.
    // weight: the state's share of the root motion (1 outside a fade).
    bool Step(Playing& playing, float clipSeconds, const AnimatorControllerState& state, float weight);
    // Moves this object by the clip's root motion over [fromTime, toTime] clip seconds, times weight.
    void ApplyRootMotion(const AnimatorControllerState& state, float fromTime, float toTime, float weight);
    // Fires the state's events between fromTime and toTime clip seconds; false as Step.
    bool FireEvents(const AnimatorControllerState& state, float fromTime, float toTime, bool inclusiveStart);
    // Sends one event to the owner's receivers; false once a receiver ended this animator or changed what
    // plays.
    bool FireEvent(const GameObject& owner, const std::string& name, unsigned epoch);
    int FindState(int stateHash, std::string_view operation) const;

    AnimatorControllerPtr controller_;
    // While events fire they read the controller's states in place: a controller an event handler replaces
    // then is parked here until the outermost firing ends, rather than every firing holding a reference.
    bool firingEvents_ = false;
    AnimatorControllerPtr replacedWhileFiring_;
    std::vector<ParameterValue> values_;
    Playing current_;
    Playing next_;
    float fadeElapsed_ = 0.f;
    float fadeDuration_ = 0.f;
    float speed_ = 1.f;
    bool applyRootMotion_ = false;
    // Raised by every play request, so a step notices a handler that changed what plays.
    unsigned playEpoch_ = 0;
    // Event receivers an object usually has at most; more still work, at the cost of an allocation.
    static constexpr size_t kInlineEventReceivers = 8;
    struct EventReceiver {
        Component* component = nullptr;
        AnimationEventReceiver* receiver = nullptr;
    };
    using InlineEventReceivers = std::array<EventReceiver, kInlineEventReceivers>;
    // The owner's receivers as found at a count of its component changes: finding them casts every
    // component, which costs more than the firing. Kept only when they all fit; a copy starts without.
    struct ReceiverCache {
        InlineEventReceivers receivers{};
        size_t count = 0;
        uint32_t componentChanges = 0;
        bool kept = false;

        ReceiverCache() = default;
        ReceiverCache(const ReceiverCache&) {}
        ReceiverCache& operator=(const ReceiverCache&) {
            kept = false;
            return *this;
        }
    };
    ReceiverCache receivers_;
};

// The animator on root's object, else the first in its descendants depth first, inactive ones included
// (a model is often set up before it is shown); nullptr when there is none.
Animator* FindAnimatorInChildren(const GameObject& root);

}  // namespace engine::anim
