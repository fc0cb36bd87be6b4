/*
 * Connects a shop row's category to the catalogue: the category gives a payment category, that
 * gives ProductInfo, and the view and refresh listeners are fed from it. Language changes and
 * store reports run the same refresh, and the button buys whatever ProductInfo then holds.
 */
#include "screens/shop/shop_item_logic.h"

#include "core/game_event_bus.h"
#include "screens/shop/shop_bundle_visibility_addon.h"
#include "screens/shop/shop_catalogue.h"
#include "screens/shop/shop_weekend_sale_addon.h"

namespace game {

void ShopItemLogic::InitData() {
    // Recorded before the sale addon runs. Calling InitData again later would overwrite it with
    // the category of that moment.
    OriginalCategory = category;
    if (view && view->PurchaseButton())
        view->PurchaseButton()->onClick().AddListener(engine::Action::Bind<&ShopItemLogic::OnPurchase>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&ShopItemLogic::OnLanguageChanged>(this));
    GameEventBus::OnReceivePackInfoFromStore +=
        MulticastDelegate<std::string>::Handler::Bind<&ShopItemLogic::OnReceivePackInfoFromStore>(this);
    // Runs before the refresh, so that a category it sets is the one looked up and shown.
    if (weekendSaleAddon) weekendSaleAddon->ApplyWeekendSale();
    RefreshData();
    if (bundleVisibilityAddon) bundleVisibilityAddon->InitVisibility();
}

void ShopItemLogic::RefreshData() {
    const IAPCategory payment = PaymentCategory();
    ProductInfo = ShopCatalogue::ProductOf(payment);
    if (view) {
        view->SetName(ShopCatalogue::NameTermOf(ProductInfo, payment));
        view->SetPrice(ShopCatalogue::PriceOf(payment));
        // A missing product, an empty reward list or a null first reward all give a blank reward
        // text.
        const bool hasReward = ProductInfo && !ProductInfo->Rewards.empty() && ProductInfo->Rewards.front();
        view->SetRewardValue(hasReward ? ShopCatalogue::QuantityText(ProductInfo->Rewards.front()->Quantity)
                                       : std::string{});
    }
    OnAfterRefreshData.Invoke();
    OnAfterRefreshDataEvent.Invoke();
}

void ShopItemLogic::SetCategory(IAPCategory newCategory) {
    // Stored first, because PaymentCategory reads it for the lookup below.
    category = newCategory;
    ProductInfo = ShopCatalogue::ProductOf(PaymentCategory());
}

void ShopItemLogic::SetPurchaseInteractable(bool interactable) {
    if (view) view->SetPurchaseInteractable(interactable);
}

void ShopItemLogic::OnReceivePackInfoFromStore(std::string productId) {
    // Retries a lookup that found nothing earlier. Reports about other products are then ignored
    // by the id comparison.
    if (!ProductInfo) ProductInfo = ShopCatalogue::ProductOf(PaymentCategory());
    if (ProductInfo && ProductInfo->ProductID == productId) RefreshData();
}

void ShopItemLogic::OnLanguageChanged(std::string /*language*/) {
    if (weekendSaleAddon) weekendSaleAddon->ApplyWeekendSale();
    RefreshData();
}

void ShopItemLogic::OnPurchase() {
    ShopCatalogue::BuyFromShop(ProductInfo);
}

IAPCategory ShopItemLogic::ResolvePaymentCategory(IAPCategory itemCategory) const {
    return itemCategory;
}

void ShopItemLogic::Awake() {
    InitData();
}

void ShopItemLogic::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&ShopItemLogic::OnLanguageChanged>(this));
    GameEventBus::OnReceivePackInfoFromStore -=
        MulticastDelegate<std::string>::Handler::Bind<&ShopItemLogic::OnReceivePackInfoFromStore>(this);
    // The view or its button may already be gone when the row is destroyed.
    if (view && view->PurchaseButton())
        view->PurchaseButton()->onClick().RemoveListener(
            engine::Action::Bind<&ShopItemLogic::OnPurchase>(this));
}

void ShopItemLogic::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    view.Remap(clones);
    weekendSaleAddon.Remap(clones);
    bundleVisibilityAddon.Remap(clones);
}

}  // namespace game
