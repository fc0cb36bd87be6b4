/*
 * Collects the product ids a row depends on and keeps one purchase-completion callback per id. The
 * set from RequiredProductIdsOf can go straight to Register, and registered_ remembers which ids
 * were taken so that UnregisterAll can undo exactly those.
 */
#include "screens/shop/shop_required_products.h"

#include "screens/shop/shop_catalogue.h"
#include "screens/shop/shop_item_logic.h"
#include "shop/purchase_manager.h"

namespace game {

std::set<std::string> RequiredProductIdsOf(const ShopItemLogic* logic,
                                           const std::vector<IAPCategory>& categories) {
    std::set<std::string> ids;
    if (logic != nullptr && logic->ProductInfo) ids.insert(logic->ProductInfo->ProductID);
    for (const std::string& id : ShopCatalogue::ProductIdsOf(categories)) ids.insert(id);
    return ids;
}

void RequiredProductCallbacks::Register(const std::set<std::string>& productIds,
                                        const engine::Action& action) {
    const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance();
    if (!purchases) return;
    for (const std::string& id : productIds) {
        // The insert reports false for an id already held, so registering {a, b} and then {b, c}
        // adds b only once.
        if (registered_.insert(id).second) purchases->RegisterActionRewardIAPComplete(id, action);
    }
}

void RequiredProductCallbacks::UnregisterAll(const engine::Action& action) {
    // The action must match the one given to Register.
    if (const engine::Ref<PurchaseManager>& purchases = PurchaseManager::Instance())
        for (const std::string& id : registered_) purchases->UnRegisterActionRewardIAPComplete(id, action);
    registered_.clear();
}

}  // namespace game
