#pragma once

#include <vector>

#include "core/layer_type.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_event.h"

namespace game {

// Base of every screen, popup, bar and banner: a UI object with its own canvas (whose sort order is its
// depth) and a canvas group that carries its alpha, interactivity and hit-testing. The layer manager owns
// an instance once it made or adopted it. Each group that shows the layer records its sort order on the
// layer's stack of orders, so a layer shared by two stacked groups drops back to the lower group's depth
// when the upper one closes. Main thread only.
class LayerBase : public engine::Behaviour {
public:
    // The order a layer takes when its last group closed; below 1 means hidden.
    static constexpr int kClosedSortOrder = -10000;
    // The order of a highlighted layer: above everything.
    static constexpr int kHighlightSortOrder = 32767;

    LayerBase() = default;
    explicit LayerBase(LayerType layerType) : layerType_(layerType) {}

    engine::Canvas* canvas() const { return canvas_.Get(); }
    void SetCanvas(engine::Canvas* canvas) { canvas_ = canvas; }
    engine::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(engine::CanvasGroup* canvasGroup) { canvasGroup_ = canvasGroup; }
    LayerType layerType() const { return layerType_; }
    void SetLayerType(LayerType layerType) { layerType_ = layerType; }

    // When false, the validation hook deactivates the object so that the layer starts inactive.
    bool keepPreActive = false;
    // The orders recorded by the groups that showed this layer, rising, the last one current.
    const std::vector<int>& sortOrderStack() const { return sortOrderStack_; }

    // Raised by the default show and hide.
    engine::UIEvent<>& OnShowLayer() { return onShowLayer_; }
    engine::UIEvent<>& OnHideLayer() { return onHideLayer_; }

    // The scene builder's reset hook: takes the canvas and canvas group of its own object where unset,
    // turns on the canvas's override sorting, makes the group invisible and disables the canvas.
    virtual void Reset();
    // The scene builder's validation hook: deactivates the object unless keepPreActive.
    virtual void OnValidate();
    // Screens pull their data here; openers call it before the layer is shown.
    virtual void InitData() {}
    // Enables the canvas, makes the canvas group visible and interactive, activates the object when it is
    // not active in the hierarchy, then raises OnShowLayer. Returns at once; an override that animates
    // runs its animation on its own and calls this first.
    virtual void ShowLayerAsync();
    // Disables the canvas and makes the canvas group invisible and inert, then raises OnHideLayer. The
    // object stays active.
    virtual void HideLayerAsync();
    // Leaves the current group level: with force, or when it was the last recorded order, the stack is
    // emptied and the layer hidden at kClosedSortOrder; otherwise it drops back to the order below.
    virtual void CloseLayerAsync(bool force);
    // Sets the canvas order; with save, records it when it is above the last recorded one. An order equal
    // to the current one changes and records nothing.
    virtual void SetSortOrder(int order, bool save);
    // After an order was recorded.
    virtual void OnAddToStack() {}
    // After the top order was removed while another one is still recorded.
    virtual void OnRemoveFromStack() {}
    // After the stack of orders was emptied; screens drop their transient state here.
    virtual void OnStackClear() {}

    // The last recorded order, or 0.
    int GetSortingOrder() const { return sortOrderStack_.empty() ? 0 : sortOrderStack_.back(); }
    // The default show and hide without their events.
    void ShowLayerWithoutEvent();
    void HideLayerWithoutEvent();
    // The canvas order is above 0.
    bool IsActive() const { return CanvasSortOrder() > 0; }
    // Puts the layer above everything (true) or back to its recorded order (false); visible and
    // interactive exactly when the resulting order is above 0.
    void SetHighLight(bool highlight);

    void OnCloned(const engine::CloneMap& clones) override;

private:
    // The canvas's order; a layer without a canvas keeps its order itself.
    int CanvasSortOrder() const;
    void SetCanvasSortOrder(int order);

    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    LayerType layerType_ = LayerType::None;
    std::vector<int> sortOrderStack_;
    int ownSortOrder_ = 0;
    engine::UIEvent<> onShowLayer_;
    engine::UIEvent<> onHideLayer_;
};

}  // namespace game
