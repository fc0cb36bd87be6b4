#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The lucky spin wheel.
class UILuckySpinLayer : public LayerBase {
public:
    UILuckySpinLayer() : LayerBase(LayerType::LuckySpinLayer) {}

    // Presents the rewards of a finished period once the screen is free to (counted until they exist).
    void ShowPendingSessionRewardsWhenReady() { ++pendingRewardRequests_; }
    int pendingRewardRequests() const { return pendingRewardRequests_; }

private:
    int pendingRewardRequests_ = 0;
};

}  // namespace game
