/*
 * Decides whether a bundle row may show by passing its category to the rule in ShopRowLinks,
 * refusing when either is missing.
 */
#include "screens/shop/shop_offer_pack_visibility_addon.h"

#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_row_links.h"

namespace game {

bool ShopOfferPackVisibilityAddon::CanShow(ShopItemLogic* logic) {
    const auto& canShow = ShopRowLinks::Get().CanShowPackBundle;
    return logic != nullptr && canShow && canShow(logic->Category());
}

}  // namespace game
