#pragma once

#include <string>

#include "engine/ui/button.h"
#include "shop/offers/purchase_complete_registration.h"
#include "ui/layers/popup_remove_ads_layer_base.h"

namespace game {

// The remove-ads offer that may follow an end-of-run advert. A tap on its dimmed background ("Dim") turns
// the offer down: the continuation it was handed runs once, 0.1 s of game time later, unless remove-ads
// was bought meanwhile. It buys nothing itself and closes its group once remove-ads is bought while it is
// the popup on top. Main thread.
class UIPopupRemoveAds : public PopupRemoveAdsLayerBase {
public:
    static constexpr const char* kDimName = "Dim";
    static constexpr float kContinueDelaySeconds = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    void ContinueWithAds();
    void CloseAfterRemoveAdsPurchase();

    // None without a "Dim" child with a button.
    engine::Button* dimButton() const { return dimButton_.Get(); }
    const std::string& removeAdsProductId() const { return removeAdsProductId_; }

private:
    engine::Action CloseAction();

    engine::Ref<engine::Button> dimButton_;
    std::string removeAdsProductId_;
    PurchaseCompleteRegistration purchaseComplete_;
};

}  // namespace game
