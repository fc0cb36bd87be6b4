/*
 * Shows or hides canvas groups and tells from a rectangle's anchors whether it stretches, with
 * null taken as nothing to do or as false.
 */
#include "ui/widgets/ui_utility.h"

#include "engine/platform/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UI_Utility::SetActive(engine::CanvasGroup* canvasGroup, bool active) {
    if (canvasGroup == nullptr) return;
    canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(active);
    canvasGroup->SetBlocksRaycasts(active);
}

bool UI_Utility::IsStretchWidth(const engine::RectTransform* rectTransform) {
    if (rectTransform == nullptr) return false;
    // Anchors 0 and 1 on x count as stretched; 0.5 and 0.5 do not.
    return !engine::Mathf::Approximately(rectTransform->anchorMin().x, rectTransform->anchorMax().x);
}

bool UI_Utility::IsStretchHeight(const engine::RectTransform* rectTransform) {
    if (rectTransform == nullptr) return false;
    return !engine::Mathf::Approximately(rectTransform->anchorMin().y, rectTransform->anchorMax().y);
}

}  // namespace game
