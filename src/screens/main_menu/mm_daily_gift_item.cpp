/*
 * Decides the daily gift item's visibility by comparing the player's displayed stage with the
 * configured opening level, both read afresh on each check.
 */
#include "screens/main_menu/mm_daily_gift_item.h"

#include "config/config_holder.h"
#include "config/economy/daily_rewards.h"
#include "data/data_manager.h"

namespace game {

bool MMDailyGiftItem::CheckRequire() {
    const int stage = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 1;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const int levelOpen = holder && holder->DailyGiftConfigSO ? holder->DailyGiftConfigSO->LevelOpen : 1;
    // The opening level itself counts: with LevelOpen 5, stage 4 fails and stage 5 passes.
    return stage >= levelOpen;
}

}  // namespace game
