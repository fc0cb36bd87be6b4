/*
 * Holds the one shared set of links, created at first use and emptied by a registered static
 * reset.
 */
#include "screens/shop/shop_row_links.h"

#include "engine/platform/static_resets.h"

namespace game {

ShopRowLinks& ShopRowLinks::Get() {
    static ShopRowLinks links;
    return links;
}

namespace {
const engine::StaticResetRegistration kResetShopRowLinks{"ShopRowLinks", [] { ShopRowLinks::Get() = {}; }};
}  // namespace

}  // namespace game
