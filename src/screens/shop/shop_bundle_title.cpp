/*
 * Switches the title on or off with a single check, OnShopInit. Awake collects the product ids
 * once and binds that check to shop openings and to the purchase completion of each id, and
 * OnDestroy undoes both. The title's state is recomputed in full on each call, so it can come back
 * as well as disappear.
 */
#include "screens/shop/shop_bundle_title.h"

#include <algorithm>
#include <optional>

#include "core/iap_product.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "offers/energy/heart_system.h"
#include "screens/shop/shop_catalogue.h"
#include "screens/shop/shop_row_links.h"
#include "screens/shop/ui_shop_layer.h"
#include "shop/purchase_manager.h"

namespace game {

void ShopBundleTitle::OnShopInit() {
    const auto& canShow = ShopRowLinks::Get().CanShowPackBundle;
    const std::vector<std::string> notBought = DataManager::PackNotPurchased(_productIdRequired);
    // One unbought product whose category may be shown is enough: with two left and only the
    // second displayable, this is true. An unset hook or an empty list gives false, and the heart
    // system alone then decides.
    const bool offered =
        canShow && std::any_of(notBought.begin(), notBought.end(), [&](const std::string& id) {
            const std::optional<IAPProduct> product = ShopCatalogue::ProductById(id);
            return product && canShow(product->Category);
        });
    gameObject()->SetActive(offered || !HeartSystem::IsLockHeartSystem());
}

void ShopBundleTitle::Awake() {
    std::vector<std::string> ids = ShopCatalogue::ProductIdsOf(categoryRequired);
    _productIdRequired.insert(_productIdRequired.end(), ids.begin(), ids.end());
    const auto check = engine::Action::Bind<&ShopBundleTitle::OnShopInit>(this);
    UIShopLayer::OnShowLayerAsync.Register(check);
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance()) {
        for (const std::string& id : _productIdRequired)
            purchases->RegisterActionRewardIAPComplete(id, check);
        // Remembers that the completion callbacks were added, so OnDestroy skips their removal
        // when no manager existed at Awake.
        registered_ = true;
    }
}

void ShopBundleTitle::OnDestroy() {
    const auto check = engine::Action::Bind<&ShopBundleTitle::OnShopInit>(this);
    UIShopLayer::OnShowLayerAsync.UnRegister(check);
    const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    if (!registered_ || !purchases) return;
    for (const std::string& id : _productIdRequired) purchases->UnRegisterActionRewardIAPComplete(id, check);
}

}  // namespace game
