#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

// Binds state handles to a toggle: on moves them to state 1, off to state 0, and an on toggle is not
// interactable (a selected tab cannot be clicked off again).
class ToggleEffector final : public engine::Behaviour {
public:
    // The toggle of its own object after Reset.
    engine::Ref<engine::Toggle> Toggle;
    std::vector<engine::Ref<AnimationStateBase>> AnimationStates;
    // Raised after the handles were set.
    engine::UIEvent<> OnToggleOn;
    engine::UIEvent<> OnToggleOff;
    // Raised with the new value on a user change, or by SetValue when asked.
    engine::UIEvent<bool> OnValueChanged;

    // Sets the handles (smoothly with includeAnim), then the toggle without its own notification, then
    // raises OnValueChanged when activeEvent.
    void SetValue(bool isOn, bool includeAnim, bool activeEvent);
    void SetIsOnWithoutNotify(bool isOn) { SetValue(isOn, false, false); }
    void SetState(bool isOn);
    void SetStateSmooth(bool isOn);
    // The toggle's value-changed listener.
    void OnToggleValueChanged(bool isOn);

    // The scene builder's reset hook: the handles on its object and below, and its own toggle.
    void Reset();
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Apply(bool isOn, bool smooth);
};

}  // namespace game
