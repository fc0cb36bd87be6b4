#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The Lucky Spin main screen as the layer manager knows it; its behaviour is the screen's class linked for
// the layer type.
class LuckySpinLayerBase : public LayerBase {
public:
    LuckySpinLayerBase() : LayerBase(LayerType::LuckySpinLayer) {}

    // After the screen's group has been shown: presents the rewards of an ended session once the screen is
    // free to.
    virtual void ShowPendingSessionRewardsWhenReady() {}
};

}  // namespace game
