#pragma once

#include "ui/layers/layer_base.h"
#include "ui/layers/popup_confirm_layer_data.h"

namespace game {

// The confirm popup: a title, a text and ok and cancel buttons.
class UIPopupConfirmLayer : public LayerBase {
public:
    UIPopupConfirmLayer() : LayerBase(LayerType::PopupConfirmLayer) {}

    void InitData(PopupConfirmLayerData data) { data_ = std::move(data); }
    const PopupConfirmLayerData& data() const { return data_; }
    // Runs the data's OnDismissed once (it is cleared first), then closes like any layer.
    void CloseLayerAsync(bool force) override;

private:
    PopupConfirmLayerData data_;
};

}  // namespace game
