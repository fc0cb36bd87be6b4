/*
 * Shows the starter pack's price in the main menu, starts its purchase and closes the popup when
 * that purchase completes. Awake, InitData and each show run RefreshProductData, which looks up id
 * and price and then moves the completion callback along. Two ids are kept: the product now on
 * offer, and the one the callback is registered under. They can differ when the product is gone or
 * no purchase manager exists, so unregistering goes by the second.
 */
#include "shop/offers/ui_popup_starter_pack_main_menu.h"

#include <optional>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "shop/offers/starter_pack_offer_rules.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/find_component_by_name.h"

namespace game {

void UIPopupStarterPackMainMenu::InitData() {
    LayerBase::InitData();
    RefreshProductData();
}

void UIPopupStarterPackMainMenu::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshProductData();
}

void UIPopupStarterPackMainMenu::RefreshProductData() {
    const std::optional<IAPProduct> product = StarterPackOfferRules::Product();
    // A product that is not found empties the id; BuyStarterPack then looks again before it gives
    // up.
    currentProductId_ = product ? product->ProductID : std::string();
    RegisterPurchaseCompleteAction();
    const auto& lookUpPrice = GameEventBus::GetProductPriceByProductCategory;
    const std::string price = lookUpPrice ? lookUpPrice(IAPCategory::StarterPack) : std::string();
    // An empty price keeps the text already shown.
    if (costText && !price.empty()) costText->SetText(price);
}

void UIPopupStarterPackMainMenu::RegisterPurchaseCompleteAction() {
    const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
    // PurchaseManager appends an action without looking for duplicates, so repeated refreshes must
    // stop here or the close would run several times per purchase. With "a" registered and "b"
    // current, "a" is dropped and "b" taken; the next refresh finds both equal and returns. An
    // empty current id leaves the old registration in place.
    if (!purchases || currentProductId_.empty() || currentProductId_ == registeredProductId_) return;
    const auto close = engine::Action::Bind<&UIPopupStarterPackMainMenu::CloseAfterStarterPackPurchase>(this);
    if (!registeredProductId_.empty())
        purchases->UnRegisterActionRewardIAPComplete(registeredProductId_, close);
    purchases->RegisterActionRewardIAPComplete(currentProductId_, close);
    registeredProductId_ = currentProductId_;
}

void UIPopupStarterPackMainMenu::BuyStarterPack() {
    if (currentProductId_.empty()) RefreshProductData();
    if (!currentProductId_.empty()) GameEventBus::OnBuyProduct.Invoke(currentProductId_, kPlacement);
}

void UIPopupStarterPackMainMenu::CloseAfterStarterPackPurchase() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // A completion while another popup's group is on top must not close that group.
    if (layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupStarterPackMainMenu))
        layers->CloseLastLayerGroup();
}

void UIPopupStarterPackMainMenu::Awake() {
    // Links set in the template win; the search by child name fills just the empty ones, and it
    // has to come before the listener and the price use them.
    if (!buyButton) buyButton = FindComponentByName<engine::Button>(*gameObject(), kBuyButtonName);
    if (!costText) costText = FindComponentByName<engine::Text>(*gameObject(), kCostTextName);
    if (buyButton)
        buyButton->onClick().AddListener(
            engine::Action::Bind<&UIPopupStarterPackMainMenu::BuyStarterPack>(this));
    RefreshProductData();
}

void UIPopupStarterPackMainMenu::OnDestroy() {
    if (buyButton)
        buyButton->onClick().RemoveListener(
            engine::Action::Bind<&UIPopupStarterPackMainMenu::BuyStarterPack>(this));
    // Goes by the registered id, not the current one, which may have become empty since the
    // registration.
    const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
    if (purchases && !registeredProductId_.empty())
        purchases->UnRegisterActionRewardIAPComplete(
            registeredProductId_,
            engine::Action::Bind<&UIPopupStarterPackMainMenu::CloseAfterStarterPackPurchase>(this));
}

void UIPopupStarterPackMainMenu::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    buyButton.Remap(clones);
    costText.Remap(clones);
    // The registration recorded here belongs to the source's action, not to the clone's. With the
    // id cleared, the clone's next refresh registers its own action instead of returning early.
    registeredProductId_.clear();
}

}  // namespace game
