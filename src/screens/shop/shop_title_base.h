#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "engine/scene/behaviour.h"

namespace game {

// A section title of the shop over the products of categoryRequired: hidden once all of them were bought
// (categories without a product count as bought), checked at its first frame, at each shop opening and
// after each purchase. An empty categoryRequired never hides it. Main thread only.
class ShopTitleBase : public engine::Behaviour {
public:
    std::vector<IAPCategory> categoryRequired;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("categoryRequired", self.categoryRequired);
    }

    std::set<std::string> requiredProductIds;

    // The product ids of the categories that have a product.
    void InitProductIDRequired();
    void OnShopCashInit();
    void OnPurchaseSuccess(IAPProduct product);

    void Start() override;
    void OnDestroy() override;

private:
    // Hides the title and removes both listeners once every id was bought.
    void HideWhenAllBought();
    void Unregister();
};

}  // namespace game
