/*
 * Sells remove-ads from the main menu: a tap raises OnBuyProduct, and the completion registered
 * for the same product id closes the popup. RefreshProductData keeps id, registration and price in
 * step. It runs on Awake, InitData and each showing, so a product that becomes available late is
 * picked up.
 */
#include "shop/offers/ui_popup_remove_ads_mainmenu.h"

#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "shop/offers/popup_purchase_close.h"
#include "shop/offers/remove_ads_product.h"
#include "ui/widgets/find_component_by_name.h"

namespace game {

engine::Action UIPopupRemoveAdsMainmenu::CloseAction() {
    return engine::Action::Bind<&UIPopupRemoveAdsMainmenu::CloseAfterRemoveAdsPurchase>(this);
}

void UIPopupRemoveAdsMainmenu::Awake() {
    // A link that is already set wins; the search by name only fills an empty one.
    if (!buyButton) buyButton = FindComponentByName<engine::Button>(*gameObject(), kBuyButtonName);
    if (!costText) costText = FindComponentByName<engine::Text>(*gameObject(), kCostTextName);
    if (buyButton)
        buyButton->onClick().AddListener(engine::Action::Bind<&UIPopupRemoveAdsMainmenu::BuyRemoveAds>(this));
    RefreshProductData();
}

void UIPopupRemoveAdsMainmenu::OnDestroy() {
    if (buyButton)
        buyButton->onClick().RemoveListener(
            engine::Action::Bind<&UIPopupRemoveAdsMainmenu::BuyRemoveAds>(this));
    // Drops the registration, which would otherwise keep an action bound to a destroyed popup.
    purchaseComplete_.Release(CloseAction());
}

void UIPopupRemoveAdsMainmenu::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    buyButton.Remap(clones);
    costText.Remap(clones);
}

void UIPopupRemoveAdsMainmenu::InitData() {
    LayerBase::InitData();
    RefreshProductData();
}

void UIPopupRemoveAdsMainmenu::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshProductData();
}

void UIPopupRemoveAdsMainmenu::RefreshProductData() {
    removeAdsProductId_ = RemoveAdsProductId();
    // Done before the price is looked up, so the popup can close after a purchase even without a
    // price resolver.
    RegisterPurchaseCompleteAction();
    if (!GameEventBus::GetProductPriceByProductCategory) return;
    const std::string price = GameEventBus::GetProductPriceByProductCategory(IAPCategory::RemoveAds);
    // An empty price leaves the text already shown instead of blanking it.
    if (costText && !price.empty()) costText->SetText(price);
}

void UIPopupRemoveAdsMainmenu::RegisterPurchaseCompleteAction() {
    // Safe to repeat on each refresh, since Follow ignores the id it already holds.
    purchaseComplete_.Follow(removeAdsProductId_, CloseAction());
}

void UIPopupRemoveAdsMainmenu::BuyRemoveAds() {
    // One more lookup at the tap, in case the product was not there at the last refresh.
    if (removeAdsProductId_.empty()) RefreshProductData();
    if (removeAdsProductId_.empty()) {
        engine::Log::Warning(
            "UIPopupRemoveAdsMainmenu: no remove-ads product in the catalogue; nothing to buy");
        return;
    }
    GameEventBus::OnBuyProduct.Invoke(removeAdsProductId_, kBuyPlacement);
}

void UIPopupRemoveAdsMainmenu::CloseAfterRemoveAdsPurchase() {
    CloseTopGroupHolding(LayerType::PopupRemoveAdsMainmenu);
}

}  // namespace game
