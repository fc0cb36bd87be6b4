/*
 * Hides a section title when every id gathered from categoryRequired has been bought. Start
 * gathers the ids, tests them once, and listens for shop openings and purchases only if the title
 * is still needed. Both listeners lead to HideWhenAllBought, which drops them as it hides the
 * title.
 */
#include "screens/shop/shop_title_base.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/shop/shop_catalogue.h"
#include "screens/shop/ui_shop_layer.h"

namespace game {

void ShopTitleBase::InitProductIDRequired() {
    requiredProductIds.clear();
    for (const std::string& id : ShopCatalogue::ProductIdsOf(categoryRequired)) requiredProductIds.insert(id);
}

void ShopTitleBase::OnShopCashInit() {
    HideWhenAllBought();
}

void ShopTitleBase::OnPurchaseSuccess(IAPProduct /*product*/) {
    HideWhenAllBought();
}

void ShopTitleBase::HideWhenAllBought() {
    if (!DataManager::HasPurchaseAll(&requiredProductIds)) return;
    // Nothing in this class shows the title again, so the listeners have no further use.
    Unregister();
    gameObject()->SetActive(false);
}

void ShopTitleBase::Start() {
    if (categoryRequired.empty()) return;
    InitProductIDRequired();
    if (DataManager::HasPurchaseAll(&requiredProductIds)) {
        // No listener has been added yet, so hiding is enough.
        gameObject()->SetActive(false);
        return;
    }
    UIShopLayer::OnShowLayerAsync.Register(engine::Action::Bind<&ShopTitleBase::OnShopCashInit>(this));
    GameEventBus::OnPurchaseSuccess +=
        MulticastDelegate<IAPProduct>::Handler::Bind<&ShopTitleBase::OnPurchaseSuccess>(this);
}

void ShopTitleBase::Unregister() {
    UIShopLayer::OnShowLayerAsync.UnRegister(engine::Action::Bind<&ShopTitleBase::OnShopCashInit>(this));
    GameEventBus::OnPurchaseSuccess -=
        MulticastDelegate<IAPProduct>::Handler::Bind<&ShopTitleBase::OnPurchaseSuccess>(this);
}

void ShopTitleBase::OnDestroy() {
    // Also reached when Start added nothing or HideWhenAllBought has already unregistered, so the
    // removals must accept a handler that is not there.
    Unregister();
}

}  // namespace game
