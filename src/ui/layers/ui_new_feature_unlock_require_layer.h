#pragma once

#include <string>

#include "ui/layers/layer_base.h"

namespace game {

// The notice over a locked screen: what unlocks it. Inside a navigation group it lies between the
// screen and the bar.
class UINewFeatureUnlockRequireLayer : public LayerBase {
public:
    UINewFeatureUnlockRequireLayer() : LayerBase(LayerType::NewFeatureUnlockRequireLayer) {}

    // Takes the target's lock message as it stands now; empty when the target is open.
    void InitData(LayerType targetLayerType, bool inNavigationGroup);
    LayerType targetLayerType() const { return targetLayerType_; }
    bool inNavigationGroup() const { return inNavigationGroup_; }
    const std::string& message() const { return message_; }

private:
    LayerType targetLayerType_ = LayerType::None;
    bool inNavigationGroup_ = false;
    std::string message_;
};

}  // namespace game
