#pragma once

#include "screens/shop/product_bundle_base.h"

namespace game {

// The starter pack row: at each shop opening, while not bought, shown exactly when the offer-pack rules
// let the starter pack be displayed; once bought, removed as any bundle. Main thread only.
class ShopStarterItem : public ProductBundleBase {
public:
    void OnShopInit() override;
};

}  // namespace game
