/*
 * Keeps a list of state handles in step with a toggle. The toggle's own changes arrive through
 * OnToggleValueChanged, while other code calls SetValue, SetState or SetStateSmooth; all of them
 * meet in Apply. SetState and SetStateSmooth change neither the toggle's value nor raise
 * OnValueChanged.
 */
#include "ui/widgets/animations/toggle_effector.h"

#include "engine/delegate.h"
#include "engine/scene/game_object.h"

namespace game {

void ToggleEffector::SetValue(bool isOn, bool includeAnim, bool activeEvent) {
    Apply(isOn, includeAnim);
    // A notifying change would come back through OnToggleValueChanged, which would apply the state
    // again smoothly and raise OnValueChanged even with activeEvent false.
    if (engine::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(isOn);
    if (activeEvent) OnValueChanged.Invoke(isOn);
}

void ToggleEffector::SetState(bool isOn) {
    Apply(isOn, false);
}

void ToggleEffector::SetStateSmooth(bool isOn) {
    Apply(isOn, true);
}

void ToggleEffector::OnToggleValueChanged(bool isOn) {
    SetStateSmooth(isOn);
    OnValueChanged.Invoke(isOn);
}

void ToggleEffector::Reset() {
    // The handle list is rebuilt on each reset, while a toggle already set is kept.
    AnimationStates.clear();
    for (AnimationStateBase* handle : gameObject()->GetComponentsInChildren<AnimationStateBase>(true))
        AnimationStates.emplace_back(handle);
    if (!Toggle) Toggle = gameObject()->GetComponent<engine::Toggle>();
}

void ToggleEffector::Awake() {
    if (engine::Toggle* toggle = Toggle.Get())
        toggle->onValueChanged().AddListener(
            engine::Delegate<bool>::Bind<&ToggleEffector::OnToggleValueChanged>(this));
}

void ToggleEffector::OnDestroy() {
    if (engine::Toggle* toggle = Toggle.Get())
        toggle->onValueChanged().RemoveListener(
            engine::Delegate<bool>::Bind<&ToggleEffector::OnToggleValueChanged>(this));
}

void ToggleEffector::OnCloned(const engine::CloneMap& clones) {
    Toggle = clones.Remap(Toggle);
    for (engine::Ref<AnimationStateBase>& handle : AnimationStates) handle = clones.Remap(handle);
}

void ToggleEffector::Apply(bool isOn, bool smooth) {
    if (engine::Toggle* toggle = Toggle.Get()) toggle->SetInteractable(!isOn);
    const int state = isOn ? 1 : 0;
    for (const engine::Ref<AnimationStateBase>& entry : AnimationStates) {
        AnimationStateBase* handle = entry.Get();
        if (!handle) continue;
        if (smooth) {
            handle->SetupStateSmooth(state);
        } else {
            handle->SetupState(state);
        }
    }
    // Nothing is compared with the previous state, so applying on twice raises OnToggleOn twice.
    if (isOn) {
        OnToggleOn.Invoke();
    } else {
        OnToggleOff.Invoke();
    }
}

}  // namespace game
