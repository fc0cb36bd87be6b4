#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The notice over a locked screen: what unlocks it. Inside a navigation group it lies between the
// screen and the bar.
class UINewFeatureUnlockRequireLayer : public LayerBase {
public:
    UINewFeatureUnlockRequireLayer() : LayerBase(LayerType::NewFeatureUnlockRequireLayer) {}

    void InitData(LayerType targetLayerType, bool inNavigationGroup) {
        targetLayerType_ = targetLayerType;
        inNavigationGroup_ = inNavigationGroup;
    }
    LayerType targetLayerType() const { return targetLayerType_; }
    bool inNavigationGroup() const { return inNavigationGroup_; }

private:
    LayerType targetLayerType_ = LayerType::None;
    bool inNavigationGroup_ = false;
};

}  // namespace game
