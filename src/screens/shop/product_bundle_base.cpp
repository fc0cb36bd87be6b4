/*
 * Keeps a one-time bundle row in step with purchases. Awake leads to InitData, which gathers the
 * product ids and then either hides a bundle already bought or registers for shop openings and
 * purchase completions. Both of those paths end in RemoveRow, which deactivates the row and drops
 * the registrations.
 */
#include "screens/shop/product_bundle_base.h"

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/shop/shop_catalogue.h"
#include "screens/shop/ui_shop_layer.h"
#include "shop/purchase_manager.h"

namespace game {

void ProductBundleBase::InitData() {
    if (initialized) return;
    SetupData();
    if (ProductInfo) ProductIDRequiredExtend.insert(ProductInfo->ProductID);
    for (const std::string& id : ShopCatalogue::ProductIdsOf(productRequired))
        ProductIDRequiredExtend.insert(id);
    // Set before the early return below, so a row hidden as already bought is not set up a second
    // time either.
    initialized = true;
    if (IsBundleBought()) {
        gameObject()->SetActive(false);
        return;
    }
    const auto complete = engine::Action::Bind<&ProductBundleBase::ActionRewardIAPComplete>(this);
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance()) {
        for (const std::string& id : ProductIDRequiredExtend)
            purchases->RegisterActionRewardIAPComplete(id, complete);
        // Records the ids actually registered, so Unregister walks the same ones even if the
        // public set changes later. Without a purchase manager it stays empty.
        registeredIds_ = ProductIDRequiredExtend;
    }
    UIShopLayer::OnShowLayerAsync.Register(engine::Action::Bind<&ProductBundleBase::OnShopInit>(this));
    gameObject()->SetActive(true);
}

void ProductBundleBase::OnShopInit() {
    if (IsBundleBought()) RemoveRow();
}

void ProductBundleBase::ActionRewardIAPComplete() {
    // With an empty productRequired the row stays, even when its own product completes.
    if (!productRequired.empty()) RemoveRow();
}

bool ProductBundleBase::IsBundleBought() const {
    return !productRequired.empty() && DataManager::HasPurchaseAny(&ProductIDRequiredExtend);
}

void ProductBundleBase::RemoveRow() {
    gameObject()->SetActive(false);
    Unregister();
}

void ProductBundleBase::Unregister() {
    UIShopLayer::OnShowLayerAsync.UnRegister(engine::Action::Bind<&ProductBundleBase::OnShopInit>(this));
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance()) {
        const auto complete = engine::Action::Bind<&ProductBundleBase::ActionRewardIAPComplete>(this);
        for (const std::string& id : registeredIds_)
            purchases->UnRegisterActionRewardIAPComplete(id, complete);
    }
    // Emptied so that a second run, such as OnDestroy after RemoveRow, has no completion callbacks
    // left to remove.
    registeredIds_.clear();
}

void ProductBundleBase::Awake() {
    StoreItem::Awake();
    InitData();
}

void ProductBundleBase::OnDestroy() {
    StoreItem::OnDestroy();
    Unregister();
}

}  // namespace game
