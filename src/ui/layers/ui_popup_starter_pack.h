#pragma once

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The starter-pack offer popup.
class UIPopupStarterPack : public LayerBase {
public:
    UIPopupStarterPack() : LayerBase(LayerType::PopupStarterPack) {}

    // onClose runs when the popup closes.
    void InitLayer(engine::Action onClose) { onClose_ = std::move(onClose); }
    const engine::Action& onClose() const { return onClose_; }

private:
    engine::Action onClose_;
};

}  // namespace game
