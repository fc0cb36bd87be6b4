/*
 * Settles the starter row at a shop opening: a bought row is removed, another follows the
 * offer-pack rule and hides while that is unset.
 */
#include "screens/shop/shop_starter_item.h"

#include "engine/scene/game_object.h"
#include "screens/shop/shop_row_links.h"

namespace game {

void ShopStarterItem::OnShopInit() {
    if (IsBundleBought()) {
        RemoveRow();
        return;
    }
    const auto& canShow = ShopRowLinks::Get().CanShowPackBundle;
    gameObject()->SetActive(canShow && canShow(category));
}

}  // namespace game
