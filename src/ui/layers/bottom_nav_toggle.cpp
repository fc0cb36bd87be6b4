/*
 * Turns a tab's toggle being switched on into a navigation request. The effector's value-changed
 * event reaches OnToggleValueChanged, which asks the bar and runs OnClick once accepted; Awake and
 * OnDestroy add and remove that subscription.
 */
#include "ui/layers/bottom_nav_toggle.h"

#include "engine/delegate.h"
#include "ui/layers/ui_navigation_bar_layer.h"

namespace game {

void BottomNavToggle::OnToggleValueChanged(bool isOn) {
    if (!isOn) return;
    if (!navigationBar || navigationBar->OnTogglePressed(this)) OnClick();
}

void BottomNavToggle::SetIsOnWithoutNotify(bool isOn, bool activeEvent, bool allowSelectedTabNavigation) {
    if (!toggleEffector) return;
    toggleEffector->SetValue(isOn, false, activeEvent);
    // Runs after SetValue so that this interactable state is the one that stays.
    if (isOn && allowSelectedTabNavigation && toggleEffector->Toggle)
        toggleEffector->Toggle->SetInteractable(true);
}

void BottomNavToggle::CancelNavigationRequest() {
    if (navigationBar) navigationBar->CancelToggleRequest(this);
}

void BottomNavToggle::Awake() {
    if (toggleEffector)
        toggleEffector->OnValueChanged.AddListener(
            engine::Delegate<bool>::Bind<&BottomNavToggle::OnToggleValueChanged>(this));
}

void BottomNavToggle::OnDestroy() {
    // The delegate must bind the same method and object as in Awake, because that pair identifies
    // the listener to remove.
    if (toggleEffector)
        toggleEffector->OnValueChanged.RemoveListener(
            engine::Delegate<bool>::Bind<&BottomNavToggle::OnToggleValueChanged>(this));
}

void BottomNavToggle::OnCloned(const engine::CloneMap& clones) {
    toggleEffector.Remap(clones);
    navigationBar.Remap(clones);
    checkmark.Remap(clones);
}

}  // namespace game
