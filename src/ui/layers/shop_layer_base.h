#pragma once

#include "ui/layers/layer_base.h"
#include "ui/layers/ui_shop_data.h"

namespace game {

// The shop screen's layer as the layer manager opens it; its behaviour is the screen's class linked for
// the layer type.
class ShopLayerBase : public LayerBase {
public:
    ShopLayerBase() : LayerBase(LayerType::ShopLayer) {}

    using LayerBase::InitData;
    // The opening options for the next show; none: the defaults, with the back button hidden.
    virtual void InitData(const UIShopData* data, bool showBottomBar) = 0;
};

}  // namespace game
