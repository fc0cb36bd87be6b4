/*
 * Shows and hides a panel through its canvas group, which Reset looks up on the same object only
 * when unset.
 */
#include "ui/widgets/loading/panel_base.h"

#include "engine/scene/game_object.h"
#include "ui/widgets/ui_utility.h"

namespace game {

void PanelBase::Reset() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void PanelBase::SetActive(bool active) {
    UI_Utility::SetActive(canvasGroup.Get(), active);
}

}  // namespace game
