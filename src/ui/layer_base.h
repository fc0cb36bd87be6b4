#pragma once

#include "core/layer_type.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_event.h"

namespace game {

// Base of every screen, popup, bar and banner: a UI object with its own canvas (whose sort order is its
// depth) and a canvas group that carries its alpha, interactivity and hit-testing.
class LayerBase : public engine::Behaviour {
public:
    engine::Canvas* canvas() const { return canvas_.Get(); }
    void SetCanvas(engine::Canvas* canvas) { canvas_ = canvas; }
    engine::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(engine::CanvasGroup* canvasGroup) { canvasGroup_ = canvasGroup; }
    LayerType layerType() const { return layerType_; }
    void SetLayerType(LayerType layerType) { layerType_ = layerType; }

    // Raised by the default show and hide.
    engine::UIEvent<>& OnShowLayer() { return onShowLayer_; }
    engine::UIEvent<>& OnHideLayer() { return onHideLayer_; }

    // Enables the canvas, makes the canvas group visible and interactive, activates the object when it is
    // not active in the hierarchy, then raises OnShowLayer.
    virtual void ShowLayerAsync();
    // Disables the canvas and makes the canvas group invisible and inert, then raises OnHideLayer. The
    // object stays active.
    virtual void HideLayerAsync();

    // The default show and hide without their events.
    void ShowLayerWithoutEvent();
    void HideLayerWithoutEvent();

    void OnCloned(const engine::CloneMap& clones) override;

protected:
    LayerBase() = default;
    explicit LayerBase(LayerType layerType) : layerType_(layerType) {}

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    LayerType layerType_ = LayerType::None;
    engine::UIEvent<> onShowLayer_;
    engine::UIEvent<> onHideLayer_;
};

}  // namespace game
