#pragma once

#include "screens/shop/i_logic_visibility_addon.h"
#include "screens/shop/shop_bundle_visibility_addon.h"

namespace game {

// The bundle add-on of the starter pack row (301): hidden until the starter pack's offer has been shown,
// and once the starter pack was bought; otherwise the bundle rule decides.
class StarterPackVisibility final : public ShopBundleVisibilityAddon, public ILogicVisibilityAddon {
public:
    // False (the bundle rule applies) for another row, or while the offer has been shown and its product
    // was not bought; else hides the object and answers true.
    bool LogicVisibilityAddon() override;
    bool LogicVisibility() override { return LogicVisibilityAddon(); }
};

}  // namespace game
