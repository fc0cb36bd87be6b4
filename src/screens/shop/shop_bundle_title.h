#pragma once

#include <string>
#include <vector>

#include "core/iap_category.h"
#include "engine/scene/behaviour.h"

namespace game {

// The title over the bundle rows: shown while a bundle of categoryRequired is not bought and its offer pack
// may be displayed, or while the energy system is unlocked; checked at each shop opening and after each
// completed purchase of its products. Main thread only.
class ShopBundleTitle : public engine::Behaviour {
public:
    std::vector<IAPCategory> categoryRequired;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("categoryRequired", self.categoryRequired);
    }

    // The product ids of the categories that have a product.
    std::vector<std::string> _productIdRequired;

    void OnShopInit();

    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace game
