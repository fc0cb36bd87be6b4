/*
 * Both setters, Press and pointer clicks end in Set, which stores the value, has the joined group
 * switch its other toggles off, and last tells this toggle's own listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    // The value is already stored, so listeners run by the group see this toggle on. With A on and
    // B switched on, A's listeners hear false before B's hear true.
    if (ToggleGroup* joined = group_.Get(); joined != nullptr && value) joined->SwitchOthersOff(this);
    if (notify) onValueChanged_.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* former = group_.Get()) former->Unregister(this);
    group_ = group;
    if (group == nullptr) return;
    group->Register(this);
    if (isOn_) group->SwitchOthersOff(this);
}

void Toggle::Press() {
    if (!IsInteractable()) return;
    const ToggleGroup* joined = group_.Get();
    // The group keeps its last toggle on unless it allows none.
    if (isOn_ && joined != nullptr && !joined->allowSwitchOff() && joined->ActiveToggles().size() <= 1)
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Press();
}

void Toggle::OnCloned(const CloneMap& clones) {
    Selectable::OnCloned(clones);
    ToggleGroup* group = clones.Remap(group_).Raw();
    // Cleared first, so SetGroup does not call Unregister on the group the copied reference points
    // to.
    group_ = nullptr;
    SetGroup(group);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* joined = group_.Get()) joined->Unregister(this);
}

}  // namespace engine
