/*
 * Decides whether the free gold notification shows, asking for a new evaluation when the main menu
 * layer initialises or the player data is validated. Time passing raises neither event, so the
 * class also gives a poll interval.
 */
#include "screens/notify/free_gold_notify_logic.h"

#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "data/data_manager.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/shop/shop_free_gold_pack.h"

namespace game {

void FreeGoldNotifyLogic::OnAttach() {
    UIMainMenuLayer::OnLayerInit.Register(engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this));
    DataManager::OnValidatePlayerData += engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
}

// Mirrors OnAttach binding for binding; an event added there needs its removal here.
void FreeGoldNotifyLogic::OnDetach() {
    UIMainMenuLayer::OnLayerInit.UnRegister(engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this));
    DataManager::OnValidatePlayerData -= engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
}

bool FreeGoldNotifyLogic::Evaluate() {
    engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
    // The checks run left to right before the dereference, so a missing config counts as not
    // ready.
    return config && config->FreeGoldConfigSO && ShopFreeGoldPack::IsFreeGoldReady(*config->FreeGoldConfigSO);
}

}  // namespace game
