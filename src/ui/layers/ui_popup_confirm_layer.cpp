#include "ui/layers/ui_popup_confirm_layer.h"

namespace game {

void UIPopupConfirmLayer::CloseLayerAsync(bool force) {
    engine::Action dismissed = std::move(data_.OnDismissed);
    data_.OnDismissed = {};
    LayerBase::CloseLayerAsync(force);
    if (dismissed) dismissed();
}

}  // namespace game
