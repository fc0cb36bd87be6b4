/*
 * Shows or hides its object from two facts: whether a related product was bought, and whether the
 * offer-pack rule allows the row's category. InitVisibility loads the related ids and runs a first
 * check, and Start adds a check at each shop opening. A related purchase goes straight to
 * OnAnyProductPurchased, which hides the object without a new check.
 */
#include "screens/shop/shop_starter_visibility_addon.h"

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/shop/shop_row_links.h"
#include "screens/shop/ui_shop_layer.h"

namespace game {
namespace {

engine::Action StarterAddonShopHandler(ShopStarterVisibilityAddon* addon) {
    return engine::Action::Bind<&ShopStarterVisibilityAddon::OnShopInit>(addon);
}

engine::Action StarterAddonPurchaseHandler(ShopStarterVisibilityAddon* addon) {
    return engine::Action::Bind<&ShopStarterVisibilityAddon::OnAnyProductPurchased>(addon);
}

}  // namespace

void ShopStarterVisibilityAddon::InitVisibility() {
    if (initialized) return;
    // The ids must be in place before CheckVisibility, which reads them. They include the row's
    // own product, so buying the row itself also counts as a related purchase.
    requiredProductIds = RequiredProductIdsOf(logic.Get(), productRequired);
    CheckVisibility();
    if (!productRequired.empty() && !DataManager::HasPurchaseAny(&requiredProductIds))
        callbacks_.Register(requiredProductIds, StarterAddonPurchaseHandler(this));
    initialized = true;
}

void ShopStarterVisibilityAddon::CheckVisibility() {
    if (!logic) return;
    // An empty productRequired skips the purchase test, so the offer-pack rule decides even if the
    // row's own product was bought.
    if (productRequired.empty() || !DataManager::HasPurchaseAny(&requiredProductIds)) {
        const auto& canShow = ShopRowLinks::Get().CanShowPackBundle;
        gameObject()->SetActive(canShow && canShow(logic->Category()));
        return;
    }
    gameObject()->SetActive(false);
    if (group) group->CheckAllItemsPurchased();
}

void ShopStarterVisibilityAddon::OnAnyProductPurchased() {
    if (productRequired.empty()) return;
    gameObject()->SetActive(false);
    // One purchase settles the matter, so the callbacks of all the ids go together.
    UnregisterAllPurchaseCallbacks();
    if (group) group->CheckAllItemsPurchased();
}

void ShopStarterVisibilityAddon::UnregisterAllPurchaseCallbacks() {
    callbacks_.UnregisterAll(StarterAddonPurchaseHandler(this));
}

void ShopStarterVisibilityAddon::Start() {
    UIShopLayer::OnShowLayerAsync.Register(StarterAddonShopHandler(this));
}

void ShopStarterVisibilityAddon::OnDestroy() {
    UIShopLayer::OnShowLayerAsync.UnRegister(StarterAddonShopHandler(this));
    UnregisterAllPurchaseCallbacks();
}

void ShopStarterVisibilityAddon::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    logic.Remap(clones);
    group.Remap(clones);
}

}  // namespace game
