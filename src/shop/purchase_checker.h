#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/multicast_delegate.h"
#include "engine/scene/behaviour.h"

namespace game {

// Fires OnPurchased once every product of the required categories is owned (for example to hide a buy
// button): at creation when they already are, else at the purchase success that completes them.
class PurchaseChecker : public engine::Behaviour {
public:
    std::vector<IAPCategory> iapCategoryRequired;
    MulticastDelegate<> OnPurchased;

    void Awake() override;
    void OnDestroy() override;

    const std::set<std::string>& RequiredProductIds() const { return requiredProductIds_; }

private:
    void OnPurchaseSuccess(IAPProduct product);
    void Unsubscribe();

    std::set<std::string> requiredProductIds_;
    bool subscribed_ = false;
};

}  // namespace game
