#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
