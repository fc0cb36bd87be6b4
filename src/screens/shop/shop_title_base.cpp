#include "screens/shop/shop_title_base.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/shop/shop_catalogue.h"
#include "screens/shop/shop_row_links.h"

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
    Unregister();
    gameObject()->SetActive(false);
}

void ShopTitleBase::Start() {
    if (categoryRequired.empty()) return;
    InitProductIDRequired();
    if (DataManager::HasPurchaseAll(&requiredProductIds)) {
        gameObject()->SetActive(false);
        return;
    }
    shopShown_ = ShopRowLinks::Get().OnShopShown;
    if (shopShown_) shopShown_->Register(engine::Action::Bind<&ShopTitleBase::OnShopCashInit>(this));
    GameEventBus::OnPurchaseSuccess +=
        MulticastDelegate<IAPProduct>::Handler::Bind<&ShopTitleBase::OnPurchaseSuccess>(this);
}

void ShopTitleBase::Unregister() {
    if (shopShown_) shopShown_->UnRegister(engine::Action::Bind<&ShopTitleBase::OnShopCashInit>(this));
    shopShown_ = nullptr;
    GameEventBus::OnPurchaseSuccess -=
        MulticastDelegate<IAPProduct>::Handler::Bind<&ShopTitleBase::OnPurchaseSuccess>(this);
}

void ShopTitleBase::OnDestroy() {
    Unregister();
}

}  // namespace game
