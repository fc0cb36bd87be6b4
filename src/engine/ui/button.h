#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    // A click from code: onClick when IsInteractable.
    void Press();
    void OnPointerClick(const PointerEventData& event) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
