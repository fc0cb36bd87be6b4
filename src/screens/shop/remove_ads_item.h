#pragma once

#include "screens/shop/product_bundle_base.h"

namespace game {

// The remove-ads bundle row; with HideLastGroup its completed purchase also closes the screen showing it.
// Main thread only.
class RemoveAdsItem : public ProductBundleBase {
public:
    bool HideLastGroup = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        ProductBundleBase::Describe(v, self);
        v.Member("HideLastGroup", self.HideLastGroup);
    }

    void ActionRewardIAPComplete() override;
};

}  // namespace game
