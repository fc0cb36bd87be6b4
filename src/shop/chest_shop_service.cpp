#include "shop/chest_shop_service.h"

#include <utility>

#include "challenges/challenge_chest_rewards.h"
#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "equipment/equipment_service.h"
#include "services/user_behavior_tracker.h"

namespace game {

bool ChestShopService::CanOpenRewardChests(KeyType keyType, int count) {
    if (count <= 0 || !DataManager::PlayerData) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->ChestConfigSO && holder->ChestConfigSO->Get(keyType) != nullptr;
}

bool ChestShopService::TryOpenRewardChests(KeyType keyType, int count,
                                           std::vector<ChestOpenResult>& results) {
    results.clear();
    if (!CanOpenRewardChests(keyType, count)) return false;
    std::vector<ChestOpenResult> rolled = ChallengeChestRewards::Roll(keyType, count);
    std::vector<EquipmentGrant> equipment;
    int rubies = 0;
    for (const ChestOpenResult& chest : rolled) {
        if (chest.EquipmentId != 0) {
            equipment.push_back({chest.EquipmentId, chest.Rarity, 1});
        } else {
            rubies += chest.RubyAmount;
        }
    }
    if (!equipment.empty()) {
        engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        if (!holder->EquipmentDatabase) return false;
        EquipmentService service(holder->EquipmentDatabase);
        EquipmentOperationFailure failure = EquipmentOperationFailure::None;
        if (!service.TryGrantAll(&*DataManager::PlayerData, equipment, failure)) return false;
    }
    if (rubies > 0) DataManager::ChangeResource(ResourceTypes::Ruby, rubies, ActiveEvent::Yes, IsSave::No);
    DataManager::SavePlayerData().Forget();
    UserBehaviorTracker::SendOpenChestTracking(keyType, "reward", count);
    EventManager::EmitData(EventName::ChestOpened, count);
    results = std::move(rolled);
    return true;
}

}  // namespace game
