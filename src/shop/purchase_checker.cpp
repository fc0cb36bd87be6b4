/*
 * Collects the product ids of the required categories at creation and raises OnPurchased when all
 * of them are owned. If they are not yet, it listens to purchase successes and tests the whole set
 * again at each one.
 */
#include "shop/purchase_checker.h"

#include <optional>

#include "core/game_event_bus.h"
#include "data/data_manager.h"

namespace game {

void PurchaseChecker::Awake() {
    for (IAPCategory category : iapCategoryRequired) {
        if (!GameEventBus::GetIAPProductByCategory) break;
        // A category without a catalogue entry is skipped.
        if (const std::optional<IAPProduct> entry = GameEventBus::GetIAPProductByCategory(category))
            requiredProductIds_.insert(entry->ProductID);
    }
    // Already complete: nothing is subscribed, so no later purchase raises the event again.
    if (DataManager::HasPurchaseAll(&requiredProductIds_)) {
        OnPurchased.Invoke();
        return;
    }
    GameEventBus::OnPurchaseSuccess +=
        MulticastDelegate<IAPProduct>::Handler::Bind<&PurchaseChecker::OnPurchaseSuccess>(this);
    subscribed_ = true;
}

void PurchaseChecker::OnDestroy() {
    Unsubscribe();
}

void PurchaseChecker::OnPurchaseSuccess(IAPProduct) {
    if (!DataManager::HasPurchaseAll(&requiredProductIds_)) return;
    // Unsubscribed before the event, so a purchase success raised from inside one of its listeners
    // cannot fire it twice.
    Unsubscribe();
    OnPurchased.Invoke();
}

void PurchaseChecker::Unsubscribe() {
    // OnDestroy also comes here after the event has fired, when the handler is already gone; the
    // flag makes that second call do nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    GameEventBus::OnPurchaseSuccess -=
        MulticastDelegate<IAPProduct>::Handler::Bind<&PurchaseChecker::OnPurchaseSuccess>(this);
}

}  // namespace game
