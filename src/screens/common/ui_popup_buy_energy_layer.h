#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The popup of the ways to get energy; what it offers is the content of its template.
class UIPopupBuyEnergyLayer : public LayerBase {
public:
    UIPopupBuyEnergyLayer() : LayerBase(LayerType::PopupBuyEnergyLayer) {}

    template <typename V, typename Self>
    static void Describe(V& /*v*/, Self& /*self*/) {}
};

}  // namespace game
