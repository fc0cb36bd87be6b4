/*
 * Waits for one of two outcomes: a background tap that hands control to the stored continuation,
 * or a completed purchase that closes the popup. Awake attaches both listeners and OnDestroy takes
 * them off.
 */
#include "shop/offers/ui_popup_remove_ads.h"

#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "shop/offers/popup_purchase_close.h"
#include "shop/offers/remove_ads_product.h"
#include "ui/widgets/find_component_by_name.h"

namespace game {

engine::Action UIPopupRemoveAds::CloseAction() {
    // Follow and Release both get their action from here, so the one removed matches the one
    // registered.
    return engine::Action::Bind<&UIPopupRemoveAds::CloseAfterRemoveAdsPurchase>(this);
}

void UIPopupRemoveAds::Awake() {
    dimButton_ = FindComponentByName<engine::Button>(*gameObject(), kDimName);
    if (dimButton_)
        dimButton_->onClick().AddListener(engine::Action::Bind<&UIPopupRemoveAds::ContinueWithAds>(this));
    removeAdsProductId_ = RemoveAdsProductId();
    purchaseComplete_.Follow(removeAdsProductId_, CloseAction());
}

void UIPopupRemoveAds::OnDestroy() {
    if (dimButton_)
        dimButton_->onClick().RemoveListener(engine::Action::Bind<&UIPopupRemoveAds::ContinueWithAds>(this));
    purchaseComplete_.Release(CloseAction());
}

void UIPopupRemoveAds::ContinueWithAds() {
    // Taken out and emptied first, so a second tap finds nothing to run.
    engine::Action action = std::move(continueWithAdsAction_);
    continueWithAdsAction_ = {};
    if (!action) return;
    // The closure owns the action and does not use the popup, which may be destroyed during the
    // delay. The purchase is checked when the delay ends, not at the tap.
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([action = std::move(action)] {
                                                     if (!DataManager::HadRemoveImperativeAds()) action();
                                                 }),
                                                 kContinueDelaySeconds);
}

void UIPopupRemoveAds::CloseAfterRemoveAdsPurchase() {
    CloseTopGroupHolding(LayerType::PopupRemoveAds);
}

}  // namespace game
