#pragma once

#include <utility>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The starter-pack popup as the layer manager knows it; the shop's UIPopupStarterPack sells the pack.
class PopupStarterPackLayerBase : public LayerBase {
public:
    PopupStarterPackLayerBase() : LayerBase(LayerType::PopupStarterPack) {}

    // onClose (may be empty) runs once the popup has gone.
    virtual void InitLayer(engine::Action onClose) { onClose_ = std::move(onClose); }
    const engine::Action& onClose() const { return onClose_; }

protected:
    engine::Action onClose_;
};

}  // namespace game
