#include "ui/widgets/ui_utility.h"

#include "engine/ui/canvas_group.h"

namespace game {

void UI_Utility::SetActive(engine::CanvasGroup* canvasGroup, bool active) {
    if (canvasGroup == nullptr) return;
    canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(active);
    canvasGroup->SetBlocksRaycasts(active);
}

}  // namespace game
