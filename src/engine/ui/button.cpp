/*
 * Sends pointer clicks and presses from code through one interactable check.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
