#pragma once

#include "screens/shop/i_logic_visibility_addon.h"
#include "screens/shop/shop_bundle_visibility_addon.h"

namespace game {

// The bundle add-on of the starter-pack-with-remove-ads row (103): hidden until the first end-of-run
// interstitial has shown; then the bundle rule decides.
class StarterPackRemoveAdsVisibility final : public ShopBundleVisibilityAddon, public ILogicVisibilityAddon {
public:
    // False (the bundle rule applies) for another row or once the first interstitial has shown; else
    // hides the object and answers true.
    bool LogicVisibilityAddon() override;
    bool LogicVisibility() override { return LogicVisibilityAddon(); }
};

}  // namespace game
