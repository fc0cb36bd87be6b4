#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button final : public Behaviour, public IPointerClickHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Its own switch, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;

    UIEvent<>& onClick() { return onClick_; }

    // A click from code: onClick when IsInteractable.
    void Press();
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool interactable_ = true;
    UIEvent<> onClick_;
};

}  // namespace engine
