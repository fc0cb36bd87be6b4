/*
 * Moves one callback between product ids in the purchase manager, using the remembered id to know
 * what must be undone first.
 */
#include "shop/offers/purchase_complete_registration.h"

#include "shop/purchase_manager.h"

namespace game {

void PurchaseCompleteRegistration::Follow(const std::string& productId, const engine::Action& action) {
    if (productId.empty() || productId == registeredProductId_) return;
    const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    // The remembered id is untouched here, so a later call with the same id tries again.
    if (!purchases) return;
    if (!registeredProductId_.empty())
        purchases->UnRegisterActionRewardIAPComplete(registeredProductId_, action);
    purchases->RegisterActionRewardIAPComplete(productId, action);
    registeredProductId_ = productId;
}

void PurchaseCompleteRegistration::Release(const engine::Action& action) {
    if (registeredProductId_.empty()) return;
    if (const engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance())
        purchases->UnRegisterActionRewardIAPComplete(registeredProductId_, action);
    // Cleared even without a manager, which makes a second Release do nothing.
    registeredProductId_.clear();
}

}  // namespace game
