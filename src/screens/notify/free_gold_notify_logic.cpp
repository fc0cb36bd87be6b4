#include "screens/notify/free_gold_notify_logic.h"

#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

void FreeGoldNotifyLogic::OnAttach() {
    UIMainMenuLayer::OnLayerInit.Register(engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this));
    DataManager::OnValidatePlayerData += engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
}

void FreeGoldNotifyLogic::OnDetach() {
    UIMainMenuLayer::OnLayerInit.UnRegister(engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this));
    DataManager::OnValidatePlayerData -= engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
}

bool FreeGoldNotifyLogic::Evaluate() {
    engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
    if (!config || !config->FreeGoldConfigSO || !DataManager::PlayerData) return false;
    const engine::DateTime lastClaim =
        DateTimeHelper::ToDefaultDateTime(DataManager::PlayerData->LastGetFreeGoldTimeString.value_or(""));
    if (lastClaim == engine::DateTime::MinValue() || lastClaim == DateTimeHelper::MinDateTime()) return true;
    return engine::DateTime::UtcNow() >= lastClaim.AddMinutes(config->FreeGoldConfigSO->FreeInterval);
}

}  // namespace game
