/*
 * Plays one layer of a controller's states and moves them forward in clip seconds. A step starts
 * in Advance, which hands the current state, and during a fade the next one too, to Step; Step
 * moves the time, applies root motion and passes the crossed interval to FireEvents, which calls
 * the receivers one by one. Receivers may call back into the animator, so play requests,
 * controller changes and exits raise playEpoch_, and a false result travels back up to end the
 * step. Parameter values sit in values_ in the order of the controller's parameters, so one index
 * serves both.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/state_name_hash.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine::anim {

namespace {

// Loops of a looping state whose events one step fires at most (a huge step would otherwise spin).
constexpr int kMaxLoopsPerStep = 64;

// Time in clip lengths, not wrapped: 5 s into a 2 s clip gives 2.5. A state of length 0 counts as
// played through, which also avoids a division by zero.
float Normalized(const AnimatorControllerState& state, float time) {
    return state.length > 0.f ? time / state.length : 1.f;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumerators; the text goes into log messages alone.
    return "?";
}

}  // namespace

// The controller is taken by value, so Rebind can pass controller_ itself although the first line
// may move that member away.
void Animator::SetController(AnimatorControllerPtr controller) {
    // Must run before controller_ is overwritten, which could drop the last reference to states
    // that a running firing still reads.
    if (firingEvents_ && !replacedWhileFiring_) replacedWhileFiring_ = std::move(controller_);
    controller_ = std::move(controller);
    values_.clear();
    current_ = {};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.f;
    // Raised even when the new controller is null, so a step whose handler got here stops instead
    // of going on with the old state.
    ++playEpoch_;
    if (!controller_) return;
    for (const AnimatorControllerParameter& parameter : controller_->parameters()) {
        ParameterValue value{};
        switch (parameter.type) {
            case AnimatorParameterType::Float:
                value.f = parameter.defaultFloat;
                break;
            case AnimatorParameterType::Int:
                value.i = parameter.defaultInt;
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                value.b = parameter.defaultBool;
                break;
        }
        // One value for each parameter, in the same order: indices from FindParameter and a
        // state's speedParameter are used on values_ directly.
        values_.push_back(value);
    }
    current_.state = controller_->defaultState();
}

// The pointer refers into the controller's own list, so it is good only while that controller is
// alive. Null means that nothing plays.
const AnimatorControllerState* Animator::StateOf(const Playing& playing) const {
    if (!controller_ || playing.state < 0) return nullptr;
    return &controller_->states()[static_cast<std::size_t>(playing.state)];
}

// Clip seconds per scaled second. A speed of 2 with a parameter at 1.5 gives 3; a speed of 1 with
// a parameter at -1 gives 0, so a state can stand still but not run backwards.
float Animator::RateOf(const AnimatorControllerState& state) const {
    const float multiplier =
        state.speedParameter >= 0 ? values_[static_cast<std::size_t>(state.speedParameter)].f : 1.f;
    const float rate = state.speed * multiplier;
    return rate > 0.f ? rate : 0.f;
}

// Speed and multiplier are reported as they stand, without the clamp at 0 that RateOf applies and
// without the animator's own speed.
AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    const AnimatorControllerState* state = StateOf(playing);
    if (state == nullptr) return {};
    const float multiplier =
        state->speedParameter >= 0 ? values_[static_cast<std::size_t>(state->speedParameter)].f : 1.f;
    return {state->nameHash, state->fullPathHash, Normalized(*state, playing.time),
            state->length,   state->loop,         state->speed,
            multiplier};
}

// A plain query: unlike FindState it logs nothing when the state is unknown.
bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && controller_ && controller_->FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 ? InfoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer == 0 && next_.state >= 0;
}

// The shared lookup of the play requests. The operation only names the request in the warning, and
// callers must stop on -1 before they index the states.
int Animator::FindState(int stateHash, std::string_view operation) const {
    const int index = controller_ ? controller_->FindState(stateHash) : -1;
    if (index < 0) {
        Log::Warning("{} on '{}': the controller '{}' has no state of hash {}", operation, name(),
                     controller_ ? controller_->name() : std::string("(none)"), stateHash);
    }
    return index;
}

void Animator::Play(int stateHash, float startOffsetSeconds) {
    CrossFadeInFixedTime(stateHash, 0.f, startOffsetSeconds);
}

void Animator::Play(std::string_view stateName, float startOffsetSeconds) {
    Play(StateNameToId(stateName), startOffsetSeconds);
}

void Animator::CrossFadeInFixedTime(int stateHash, float transitionSeconds, float startOffsetSeconds) {
    const int index = FindState(stateHash, "CrossFadeInFixedTime");
    if (index < 0) return;
    // Raised only once the state is known, so a failed request made by an event handler does not
    // cut the running step short.
    ++playEpoch_;
    // With a fade from A to B running, a request for C makes B current at the time it had reached,
    // and C then starts against B.
    if (next_.state >= 0) current_ = next_;  // the running fade ends where it was going
    // With started false, the first step of the target includes its start point, so an event
    // exactly there fires.
    const Playing target{index, std::max(startOffsetSeconds, 0.f), false};
    fadeElapsed_ = 0.f;
    // Only a positive duration sets next_, and Advance relies on this when it divides by
    // fadeDuration_.
    if (transitionSeconds > 0.f) {
        next_ = target;
        fadeDuration_ = transitionSeconds;
    } else {
        current_ = target;
        next_ = {};
        fadeDuration_ = 0.f;
    }
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds,
                                    float startOffsetSeconds) {
    CrossFadeInFixedTime(StateNameToId(stateName), transitionSeconds, startOffsetSeconds);
}

// Turns clip lengths into seconds. Leaving a 2 s state with 0.25 gives a fade of 0.5 s, and a
// start of 0.5 in a 4 s target gives 2 s. With nothing playing the leaving length is 0, so the
// switch is immediate.
void Animator::CrossFade(int stateHash, float normalizedTransition, float normalizedStartTime) {
    const int index = FindState(stateHash, "CrossFade");
    if (index < 0) return;
    // The state the fade leaves: a running fade first ends where it was going.
    const AnimatorControllerState* leaving = StateOf(next_.state >= 0 ? next_ : current_);
    const float leavingLength = leaving != nullptr ? leaving->length : 0.f;
    const float targetLength = controller_->states()[static_cast<std::size_t>(index)].length;
    CrossFadeInFixedTime(stateHash, normalizedTransition * leavingLength, normalizedStartTime * targetLength);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransition, float normalizedStartTime) {
    CrossFade(StateNameToId(stateName), normalizedTransition, normalizedStartTime);
}

void Animator::PlayFromNormalizedTime(int stateHash, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("PlayFromNormalizedTime on '{}': layer {} does not play, only layer 0", name(), layer);
        return;
    }
    const int index = FindState(stateHash, "PlayFromNormalizedTime");
    if (index < 0) return;
    const float length = controller_->states()[static_cast<std::size_t>(index)].length;
    // 1.5 on a 2 s clip starts 3 s in; a negative product is raised to 0 by CrossFadeInFixedTime.
    CrossFadeInFixedTime(stateHash, 0.f, normalizedTime * length);
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // The return type is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<AnimatorControllerParameter> kNone;
    return controller_ ? controller_->parameters() : kNone;
}

// The single check in front of reads and writes of values_. The name serves the log only, as the
// lookup goes by hash.
int Animator::ParameterIndex(int nameHash, AnimatorParameterType type, std::string_view name) const {
    const int index = controller_ ? controller_->FindParameter(nameHash) : -1;
    // A lambda, so that the text is built only when a warning is written and ordinary access
    // allocates no string for it.
    const auto label = [&]() -> std::string {
        if (name.empty()) return std::string("of hash ").append(std::to_string(nameHash));
        return std::string("'").append(name).append("'");
    };
    if (index < 0) {
        Log::Warning("Animator on '{}': no parameter {}", this->name(), label());
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    // One-way: GetBool and SetBool accept a trigger, while SetTrigger and ResetTrigger on a bool
    // are refused.
    const bool readsAsBool = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
    if (actual != type && !readsAsBool) {
        Log::Warning("Animator on '{}': parameter {} is a {}, not a {}", this->name(), label(),
                     TypeName(actual), TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetValue(int nameHash, AnimatorParameterType type, ParameterValue value,
                        std::string_view name) {
    const int index = ParameterIndex(nameHash, type, name);
    // Replaces the whole value, so the members of the other types go back to zero; they are not
    // read for this parameter.
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

Animator::ParameterValue Animator::GetValue(int nameHash, AnimatorParameterType type,
                                            std::string_view name) const {
    const int index = ParameterIndex(nameHash, type, name);
    if (index >= 0) return values_[static_cast<std::size_t>(index)];
    return {};
}

void Animator::SetFloat(int nameHash, float value) {
    SetValue(nameHash, AnimatorParameterType::Float, {.f = value});
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(StateNameToId(name), AnimatorParameterType::Float, {.f = value}, name);
}
float Animator::GetFloat(int nameHash) const {
    return GetValue(nameHash, AnimatorParameterType::Float).f;
}
float Animator::GetFloat(std::string_view name) const {
    return GetValue(StateNameToId(name), AnimatorParameterType::Float, name).f;
}
void Animator::SetInteger(int nameHash, int value) {
    SetValue(nameHash, AnimatorParameterType::Int, {.i = value});
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(StateNameToId(name), AnimatorParameterType::Int, {.i = value}, name);
}
int Animator::GetInteger(int nameHash) const {
    return GetValue(nameHash, AnimatorParameterType::Int).i;
}
int Animator::GetInteger(std::string_view name) const {
    return GetValue(StateNameToId(name), AnimatorParameterType::Int, name).i;
}
void Animator::SetBool(int nameHash, bool value) {
    SetValue(nameHash, AnimatorParameterType::Bool, {.b = value});
}
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(StateNameToId(name), AnimatorParameterType::Bool, {.b = value}, name);
}
bool Animator::GetBool(int nameHash) const {
    return GetValue(nameHash, AnimatorParameterType::Bool).b;
}
bool Animator::GetBool(std::string_view name) const {
    return GetValue(StateNameToId(name), AnimatorParameterType::Bool, name).b;
}
void Animator::SetTrigger(int nameHash) {
    SetValue(nameHash, AnimatorParameterType::Trigger, {.b = true});
}
void Animator::SetTrigger(std::string_view name) {
    SetValue(StateNameToId(name), AnimatorParameterType::Trigger, {.b = true}, name);
}
void Animator::ResetTrigger(int nameHash) {
    SetValue(nameHash, AnimatorParameterType::Trigger, {.b = false});
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(StateNameToId(name), AnimatorParameterType::Trigger, {.b = false}, name);
}

void Animator::AdvanceAnimation(const FrameTime& time) {
    Advance(time.deltaTime);
}

void Animator::Advance(float deltaTime) {
    const AnimatorControllerState* currentState = StateOf(current_);
    if (currentState == nullptr) return;
    // A paused or negative step becomes 0 but still runs through Step, which is how Evaluate fires
    // events at a state's start.
    const float seconds = deltaTime > 0.f && speed_ > 0.f ? deltaTime * speed_ : 0.f;
    // During a fade the next state's share of the root motion grows with the fade.
    const float nextWeight =
        next_.state >= 0 ? std::clamp((fadeElapsed_ + seconds) / fadeDuration_, 0.f, 1.f) : 0.f;
    // On false a handler has changed what plays, so currentState and the fade read above no longer
    // describe the animator and nothing more may be written.
    if (!Step(current_, seconds * RateOf(*currentState), *currentState, 1.f - nextWeight)) return;
    if (next_.state < 0) {
        // A clip that ends goes on to its exit state, the time past its end carried over.
        if (currentState->exitState >= 0 && !currentState->loop && current_.time >= currentState->length) {
            // A 1 s clip that reached 1.1 s starts its exit state at about 0.1 s. At most one exit
            // is taken per call, so states that exit into each other cannot spin here.
            const float over = current_.time - currentState->length;
            current_ = {currentState->exitState, over, false};
            // If this call was itself made by an event handler, the raised epoch tells the outer
            // step that its state was left.
            ++playEpoch_;
        }
        return;
    }
    const AnimatorControllerState& nextState = *StateOf(next_);
    if (!Step(next_, seconds * RateOf(nextState), nextState, nextWeight)) return;
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeDuration_) {
        // The whole record moves over, so time and started carry on and events already fired are
        // not repeated. Its exit state is considered from the following step on.
        current_ = next_;
        next_ = {};
        fadeElapsed_ = fadeDuration_ = 0.f;
    }
}

void Animator::ApplyRootMotion(const AnimatorControllerState& state, float fromTime, float toTime,
                               float weight) {
    if (weight <= 0.f || state.length <= 0.f || state.rootMotion == Vector3(0.f)) return;
    // A clip that does not loop carries the object only while it plays.
    if (!state.loop) {
        fromTime = std::min(fromTime, state.length);
        // On a 2 s clip a step from 1.5 s to 2.5 s counts as 0.5 s, a quarter of the root motion;
        // once both ends are clamped the share is 0 and the object is left alone.
        toTime = std::min(toTime, state.length);
    }
    const float share = (toTime - fromTime) / state.length * weight;
    if (share <= 0.f) return;
    Transform* moved = transform();
    moved->SetPosition(moved->position() + moved->rotation() * (state.rootMotion * share));
}

// Time, started and root motion are settled before events fire, because a handler may replace the
// very record that playing refers to. For the same reason playing is not touched after FireEvents,
// and handlers see the object already moved.
bool Animator::Step(Playing& playing, float clipSeconds, const AnimatorControllerState& state, float weight) {
    const float fromTime = playing.time;
    playing.time += clipSeconds;
    const bool inclusiveStart = !playing.started;
    playing.started = true;
    if (applyRootMotion_) ApplyRootMotion(state, fromTime, playing.time, weight);
    return state.events.empty() || FireEvents(state, fromTime, playing.time, inclusiveStart);
}

bool Animator::FireEvent(const GameObject& owner, const std::string& name, unsigned epoch) {
    // Gathered first (a receiver may add or remove components), or taken from the last gathering while the
    // owner's components stay as they were. An object's few receivers fit on the stack, so firing
    // allocates nothing, and a nested firing gathers its own.
    InlineEventReceivers inlineReceivers{};
    size_t inlineCount = 0;
    std::vector<EventReceiver> moreReceivers;
    // The list is copied to the stack rather than walked in place, since a nested firing may
    // rewrite receivers_ during the calls below.
    if (receivers_.kept && receivers_.componentChanges == owner.componentChanges()) {
        inlineReceivers = receivers_.receivers;
        inlineCount = receivers_.count;
    } else {
        owner.ForEachComponent<Component>([&](Component& component) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(&component);
            if (receiver == nullptr) return;
            if (inlineCount < inlineReceivers.size()) {
                inlineReceivers[inlineCount++] = {&component, receiver};
            } else {
                moreReceivers.push_back({&component, receiver});
            }
        });
        receivers_.receivers = inlineReceivers;
        receivers_.count = inlineCount;
        receivers_.componentChanges = owner.componentChanges();
        // With more receivers than fit, the stored list would be cut short, so it is marked
        // unusable and the next firing gathers again.
        receivers_.kept = moreReceivers.empty();
    }
    // The receivers may replace the controller, whose state and event name this firing reads: a replaced
    // one is parked until the outermost firing ends.
    struct FiringScope {
        Animator& animator;
        // Member order matters: animator is bound first, then outer reads the flag, and only then
        // does the constructor set it. Read later, outer would be true for the outermost firing
        // too and the flag would never clear.
        const bool outer = animator.firingEvents_;
        explicit FiringScope(Animator& owner) : animator(owner) { animator.firingEvents_ = true; }
        ~FiringScope() {
            animator.firingEvents_ = outer;
            if (!outer) animator.replacedWhileFiring_.reset();
        }
    } firing{*this};
    // False once the animator is gone or a receiver changed what plays: the rest are not called.
    const auto deliver = [&](const EventReceiver& target) {
        // A receiver destroyed by an earlier one of this firing is skipped, and the check below
        // still decides whether to go on.
        if (!target.component->IsDestroyed()) target.receiver->ReceiveAnimationEvent(name);
        return !IsDestroyed() && playEpoch_ == epoch;
    };
    for (size_t i = 0; i < inlineCount; ++i) {
        if (!deliver(inlineReceivers[i])) return false;
    }
    for (const EventReceiver& target : moreReceivers) {
        if (!deliver(target)) return false;
    }
    return true;
}

bool Animator::FireEvents(const AnimatorControllerState& state, float fromTime, float toTime,
                          bool inclusiveStart) {
    const float from = Normalized(state, fromTime);
    const float to = Normalized(state, toTime);
    // Read once for the whole step, so a change made during any of its events is seen by the
    // comparison in FireEvent.
    const unsigned epoch = playEpoch_;
    // The interval excludes its start except on a state's first step, so an event lying exactly
    // where two steps meet fires once, in the earlier one.
    const auto passes = [&](float point) {
        return (inclusiveStart ? point >= from : point > from) && point <= to;
    };
    // Points are counted in loops. A looping 2 s clip stepped from 1.5 s to 2.5 s covers 0.75 to
    // 1.25, loops 0 and 1: an event at 0.9 fires in loop 0, one at 0.1 in loop 1 as point 1.1.
    // Loops cut off by the cap are dropped, not postponed, as Step has already moved the time.
    const int firstLoop = state.loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastLoop =
        state.loop ? std::min(static_cast<int>(std::floor(to)), firstLoop + kMaxLoopsPerStep) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : state.events) {
            if (!passes(static_cast<float>(loop) + event.normalizedTime)) continue;
            // Asked again for each event, since the receivers of the previous one ran in between.
            GameObject* owner = gameObject();
            if (owner == nullptr) return false;
            if (!FireEvent(*owner, event.name, epoch)) return false;
        }
    }
    return true;
}

Animator* FindAnimatorInChildren(const GameObject& root) {
    return root.GetComponentInChildren<Animator>(true);
}

}  // namespace engine::anim
