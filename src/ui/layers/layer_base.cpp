/*
 * Shows, hides and closes one layer through its canvas and canvas group, with the canvas's sort
 * order deciding whether it counts as active. SetSortOrder records rising orders on a stack, and
 * CloseLayerAsync takes them off again, hiding the layer once none is left.
 */
#include "ui/layers/layer_base.h"

#include "engine/scene/game_object.h"
#include "ui/widgets/ui_utility.h"

namespace game {

void LayerBase::Reset() {
    if (!canvas_) canvas_ = gameObject()->GetComponent<engine::Canvas>();
    if (!canvasGroup_) canvasGroup_ = gameObject()->GetComponent<engine::CanvasGroup>();
    if (engine::Canvas* own = canvas()) {
        own->SetOverrideSorting(true);
        own->SetEnabled(false);
    }
    UI_Utility::SetActive(canvasGroup(), false);
}

void LayerBase::OnValidate() {
    if (!keepPreActive) gameObject()->SetActive(false);
}

void LayerBase::ShowLayerAsync() {
    ShowLayerWithoutEvent();
    onShowLayer_.Invoke();
}

void LayerBase::HideLayerAsync() {
    HideLayerWithoutEvent();
    onHideLayer_.Invoke();
}

void LayerBase::CloseLayerAsync(bool force) {
    int order = kClosedSortOrder;
    // With orders 11 and 31 recorded, a close without force removes 31 and the layer stays shown
    // at 11. The next one finds a single order, empties the stack and hides the layer. The hooks
    // run while the canvas still has its old order.
    if (!force && sortOrderStack_.size() > 1) {
        sortOrderStack_.pop_back();
        order = sortOrderStack_.back();
        OnRemoveFromStack();
    } else {
        sortOrderStack_.clear();
        OnStackClear();
    }
    SetSortOrder(order, false);
    if (order < 1) HideLayerAsync();
}

void LayerBase::SetSortOrder(int order, bool save) {
    if (order == CanvasSortOrder()) return;
    SetCanvasSortOrder(order);
    if (!save) return;
    // Keeps the stack strictly rising: a lower order reaches the canvas but is not recorded.
    if (!sortOrderStack_.empty() && sortOrderStack_.back() >= order) return;
    sortOrderStack_.push_back(order);
    OnAddToStack();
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

void LayerBase::SetHighLight(bool highlight) {
    // The highlight order is never recorded, so switching it off finds the old order on the stack,
    // or hides a layer that has none.
    int order =
        highlight ? kHighlightSortOrder : (sortOrderStack_.empty() ? kClosedSortOrder : GetSortingOrder());
    SetCanvasSortOrder(order);
    const bool visible = CanvasSortOrder() > 0;
    if (engine::Canvas* own = canvas()) own->SetEnabled(visible);
    UI_Utility::SetActive(canvasGroup(), visible);
}

int LayerBase::CanvasSortOrder() const {
    const engine::Canvas* own = canvas();
    return own ? own->sortingOrder() : ownSortOrder_;
}

void LayerBase::SetCanvasSortOrder(int order) {
    ownSortOrder_ = order;
    if (engine::Canvas* own = canvas()) own->SetSortingOrder(order);
}

void LayerBase::OnCloned(const engine::CloneMap& clones) {
    canvas_ = clones.Remap(canvas_);
    canvasGroup_ = clones.Remap(canvasGroup_);
}

}  // namespace game
