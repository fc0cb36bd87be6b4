/*
 * Keeps an object's active state opposite to the removed-ads flag, reading the flag afresh on
 * every trigger instead of remembering it. Start checks once and then listens to three sources:
 * any purchase, the completion of the row's own product, and the shop opening. OnDestroy takes the
 * same three away, building matching handlers through the helpers at the top.
 */
#include "screens/shop/shop_remove_ads_addon.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/shop/ui_shop_layer.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

engine::Action RemoveAdsAddonShopHandler(ShopRemoveAdsAddon* addon) {
    return engine::Action::Bind<&ShopRemoveAdsAddon::OnShopInit>(addon);
}

engine::Action RemoveAdsAddonPurchaseHandler(ShopRemoveAdsAddon* addon) {
    return engine::Action::Bind<&ShopRemoveAdsAddon::OnRemoveAdsPurchased>(addon);
}

MulticastDelegate<IAPProduct>::Handler RemoveAdsAddonAnyPurchaseHandler(ShopRemoveAdsAddon* addon) {
    return MulticastDelegate<IAPProduct>::Handler::Bind<&ShopRemoveAdsAddon::OnPurchaseSuccess>(addon);
}

}  // namespace

void ShopRemoveAdsAddon::CheckShowButton() {
    gameObject()->SetActive(!DataManager::HadRemoveImperativeAds());
}

std::string ShopRemoveAdsAddon::GetProductID() const {
    return logic && logic->ProductInfo ? logic->ProductInfo->ProductID : std::string{};
}

void ShopRemoveAdsAddon::OnPurchaseSuccess(IAPProduct /*product*/) {
    CheckShowButton();
}

void ShopRemoveAdsAddon::OnRemoveAdsPurchased() {
    // The layer group is closed only on the row's own purchase; the path for any purchase just
    // refreshes the object.
    if (hideLastGroup) {
        if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    }
    CheckShowButton();
}

void ShopRemoveAdsAddon::Start() {
    CheckShowButton();
    GameEventBus::OnPurchaseSuccess += RemoveAdsAddonAnyPurchaseHandler(this);
    const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
    // The id is stored because the row may show another product, or none, by OnDestroy, and the
    // callback must be removed under the id it was registered with.
    registeredProductId_ = GetProductID();
    // A row without a product gives an empty id: nothing is registered here, and OnDestroy skips
    // the removal by the same test.
    if (purchases && !registeredProductId_.empty())
        purchases->RegisterActionRewardIAPComplete(registeredProductId_, RemoveAdsAddonPurchaseHandler(this));
    UIShopLayer::OnShowLayerAsync.Register(RemoveAdsAddonShopHandler(this));
}

void ShopRemoveAdsAddon::OnDestroy() {
    GameEventBus::OnPurchaseSuccess -= RemoveAdsAddonAnyPurchaseHandler(this);
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
        purchases && !registeredProductId_.empty())
        purchases->UnRegisterActionRewardIAPComplete(registeredProductId_,
                                                     RemoveAdsAddonPurchaseHandler(this));
    UIShopLayer::OnShowLayerAsync.UnRegister(RemoveAdsAddonShopHandler(this));
}

void ShopRemoveAdsAddon::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    logic.Remap(clones);
}

}  // namespace game
