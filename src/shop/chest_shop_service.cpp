#include "shop/chest_shop_service.h"

#include "config/config_holder.h"
#include "data/data_manager.h"

namespace game {

bool ChestShopService::CanOpenRewardChests(KeyType keyType, int count) {
    if (count <= 0 || !DataManager::PlayerData) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->ChestConfigSO && holder->ChestConfigSO->Get(keyType) != nullptr;
}

}  // namespace game
