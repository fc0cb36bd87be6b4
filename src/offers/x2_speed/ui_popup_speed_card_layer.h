#pragma once

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The speed card popup opened from the double-speed offer.
class UIPopupSpeedCardLayer : public LayerBase {
public:
    UIPopupSpeedCardLayer() : LayerBase(LayerType::PopupSpeedCardLayer) {}

    // Opens the popup; onClosed runs once, when it closes. Without a layer manager it runs at once.
    static void Show(engine::Action onClosed);

    // Runs the pending close action once after the base close.
    void CloseLayerAsync(bool force) override;

    static void ResetOnPlay();

private:
    static inline engine::Action pendingOnClosed_;
};

}  // namespace game
