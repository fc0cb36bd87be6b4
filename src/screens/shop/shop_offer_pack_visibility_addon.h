#pragma once

#include "screens/shop/shop_bundle_visibility_extension.h"

namespace game {

// A bundle row's extension: its offer pack must be displayable now.
class ShopOfferPackVisibilityAddon : public ShopBundleVisibilityExtension {
public:
    // False without a row or without the offer packs' rule; else the rule for the row's category.
    bool CanShow(ShopItemLogic* logic) override;
};

}  // namespace game
