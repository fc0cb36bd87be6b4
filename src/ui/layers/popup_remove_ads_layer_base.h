#pragma once

#include <utility>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The remove-ads popup as the layer manager knows it; the shop's UIPopupRemoveAds shows it. The opener
// hands it the continuation to run when the player goes on with adverts (none from the plain opener).
class PopupRemoveAdsLayerBase : public LayerBase {
public:
    PopupRemoveAdsLayerBase() : LayerBase(LayerType::PopupRemoveAds) {}

    void SetContinueWithAdsAction(engine::Action onContinueWithAds) {
        continueWithAdsAction_ = std::move(onContinueWithAds);
    }
    const engine::Action& continueWithAdsAction() const { return continueWithAdsAction_; }

protected:
    engine::Action continueWithAdsAction_;
};

}  // namespace game
