#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "screens/shop/store_item.h"

namespace game {

// A one-time bundle row: it hides for good once its own product or one of productRequired was bought, at
// creation, at a shop opening or when such a purchase completes. An empty productRequired never hides it
// by purchase. Main thread only.
class ProductBundleBase : public StoreItem {
public:
    std::vector<IAPCategory> productRequired;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        StoreItem::Describe(v, self);
        v.Member("productRequired", self.productRequired);
    }

    // The bundle's own product id and those of productRequired that have a product.
    std::set<std::string> ProductIDRequiredExtend;
    bool initialized = false;

    // Once: hides a bundle already bought (registering nothing), else listens for the shop's openings and
    // the completions of the set's purchases.
    virtual void InitData();
    // Each shop opening.
    virtual void OnShopInit();
    // A purchase of an id of the set completed.
    virtual void ActionRewardIAPComplete();

    void Awake() override;
    void OnDestroy() override;

protected:
    // productRequired is not empty and an id of the set was bought.
    bool IsBundleBought() const;
    // Deactivates the row and removes the shop-opening listener and every completion callback.
    void RemoveRow();

private:
    void Unregister();

    std::set<std::string> registeredIds_;
};

}  // namespace game
