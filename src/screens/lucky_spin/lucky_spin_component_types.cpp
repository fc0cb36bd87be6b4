/*
 * Ties each Lucky Spin component class to the name that templates use for it. Everything happens
 * in one function that fills the registry it is given, so no type is registered until that
 * function is called. Register takes the class as a template argument, which is why the header of
 * each component is included here.
 */
#include "screens/lucky_spin/lucky_spin_component_types.h"

#include "engine/content/component_types.h"
#include "screens/lucky_spin/ui_lucky_spin_banner_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_chance_item.h"
#include "screens/lucky_spin/ui_lucky_spin_exchange_item.h"
#include "screens/lucky_spin/ui_lucky_spin_iap_item.h"
#include "screens/lucky_spin/ui_lucky_spin_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_item.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_scroll.h"
#include "screens/lucky_spin/ui_lucky_spin_notification.h"
#include "screens/lucky_spin/ui_lucky_spin_panels.h"
#include "screens/lucky_spin/ui_lucky_spin_quest_item.h"
#include "screens/lucky_spin/ui_lucky_spin_quest_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_shop_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_slot_view.h"
#include "screens/lucky_spin/ui_lucky_spin_wheel_view.h"
#include "screens/main_menu/mm_lucky_spin_button.h"

namespace game {

void RegisterLuckySpinComponentTypes(engine::ComponentTypes& types) {
    // The name is a separate string and does not follow the class: renaming a class leaves it
    // unchanged, while editing the string breaks templates that still carry the old name. A new
    // component needs its own line here as well as its include.
    types.Register<UILuckySpinWheelView>("UILuckySpinWheelView");
    types.Register<UILuckySpinSlotView>("UILuckySpinSlotView");
    types.Register<UILuckySpinChanceItem>("UILuckySpinChanceItem");
    types.Register<UILuckySpinMilestoneScroll>("UILuckySpinMilestoneScroll");
    types.Register<UILuckySpinMilestoneItem>("UILuckySpinMilestoneItem");
    types.Register<UILuckySpinShopLayer>("UILuckySpinShopLayer");
    types.Register<UILuckySpinIapItem>("UILuckySpinIapItem");
    types.Register<UILuckySpinExchangeItem>("UILuckySpinExchangeItem");
    types.Register<UILuckySpinQuestLayer>("UILuckySpinQuestLayer");
    types.Register<UILuckySpinQuestItem>("UILuckySpinQuestItem");
    types.Register<UILuckySpinLayer>("UILuckySpinLayer");
    types.Register<UILuckySpinPanels>("UILuckySpinPanels");
    types.Register<UILuckySpinNotification>("UILuckySpinNotification");
    types.Register<UILuckySpinBannerLayer>("UILuckySpinBannerLayer");
    // Comes from the main menu's headers but is registered together with the event it belongs to.
    types.Register<MMLuckySpinButton>("MMLuckySpinButton");
}

}  // namespace game
