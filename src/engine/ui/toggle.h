#pragma once

#include "engine/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click while interactable flips isOn. onValueChanged hears every change of isOn
// made by a click or SetIsOn (not by SetIsOnWithoutNotify). In a group, switching one on switches the
// others off, and the last one on is kept on unless the group allows none.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    // Changes isOn without onValueChanged (the group still switches the others off, with theirs).
    void SetIsOnWithoutNotify(bool value);

    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    ToggleGroup* group() const { return group_.Get(); }
    // Leaves the former group and joins this one (nullptr: none). Joining while on switches the group's
    // other toggles off.
    void SetGroup(ToggleGroup* group);

    // A click from code: flips isOn when IsInteractable.
    void Press();
    void OnPointerClick(const PointerEventData& event) override;
    void OnCloned(const CloneMap& clones) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
