#include "shop/purchase_manager.h"

#include <string>

#include "engine/services/outside_services.h"

namespace game {

void PurchaseManager::StartInitIAPProduct() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    std::vector<std::string> productIds;
    for (const IAPProduct& product : Products) productIds.push_back(product.ProductID);
    engine::Ref<PurchaseManager> self = this;
    engine::OutsideServices::Store()->Initialize(std::move(productIds), [self](bool ok) {
        if (!self) return;
        self->initializing_ = false;
        self->initialized_ = ok;
    });
}

}  // namespace game
