/*
 * Shows and hides a layer by switching its canvas and canvas group together; the virtual versions
 * add the event after the switch, so listeners find the layer in its new state.
 */
#include "ui/layer_base.h"

#include "engine/scene/game_object.h"
#include "ui/widgets/ui_utility.h"

namespace game {

void LayerBase::ShowLayerAsync() {
    ShowLayerWithoutEvent();
    onShowLayer_.Invoke();
}

void LayerBase::HideLayerAsync() {
    HideLayerWithoutEvent();
    onHideLayer_.Invoke();
}

void LayerBase::ShowLayerWithoutEvent() {
    if (engine::Canvas* own = canvas()) own->SetEnabled(true);
    UI_Utility::SetActive(canvasGroup(), true);
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
}

void LayerBase::HideLayerWithoutEvent() {
    if (engine::Canvas* own = canvas()) own->SetEnabled(false);
    UI_Utility::SetActive(canvasGroup(), false);
}

// Points the clone at its own canvas and group instead of the source's.
void LayerBase::OnCloned(const engine::CloneMap& clones) {
    canvas_ = clones.Remap(canvas_);
    canvasGroup_ = clones.Remap(canvasGroup_);
}

}  // namespace game
