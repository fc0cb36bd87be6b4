/*
 * Ties four component classes to the string names that screen templates use for them, so renaming
 * a class here must leave its string as it is unless the templates change with it.
 */
#include "screens/fortune/fortune_shop_screen_types.h"

#include "engine/content/component_types.h"
#include "screens/fortune/ui_fortune_exchange_item.h"
#include "screens/fortune/ui_fortune_iap_item.h"
#include "screens/fortune/ui_fortune_shop_layer.h"

namespace game {

void RegisterFortuneShopScreenTypes(engine::ComponentTypes& types) {
    types.Register<UIEquipmentFortuneShopLayer>("UIEquipmentFortuneShopLayer");
    types.Register<UIPetFortuneShopLayer>("UIPetFortuneShopLayer");
    types.Register<UIFortuneIapItem>("UIFortuneIapItem");
    types.Register<UIFortuneExchangeItem>("UIFortuneExchangeItem");
}

}  // namespace game
