#include "shop/chest_shop_service.h"

#include <string>
#include <utility>

#include "challenges/challenge_chest_rewards.h"
#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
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
    return GrantAndSave(keyType, count, ChallengeChestRewards::Roll(keyType, count), "reward", {}, results);
}

bool ChestShopService::TryOpenBatch(KeyType keyType, ChestPaymentMethod method, int count,
                                    std::vector<ChestOpenResult>& results, const ChestOpenHooks& hooks) {
    results.clear();
    if (method != ChestPaymentMethod::Free) {
        engine::Log::Warning("ChestShopService: paid chest openings are not available yet; nothing opened");
        return false;
    }
    if (count != 1 || !CanOpenRewardChests(keyType, count)) return false;
    std::vector<ChestOpenResult> rolled = ChallengeChestRewards::RollChests(keyType, 1, ChestRollKind::Free);
    if (rolled.empty()) return false;
    return GrantAndSave(keyType, 1, std::move(rolled), "free", hooks, results);
}

bool ChestShopService::GrantAndSave(KeyType keyType, int count, std::vector<ChestOpenResult> rolled,
                                    std::string_view analyticsName, const ChestOpenHooks& hooks,
                                    std::vector<ChestOpenResult>& results) {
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
    if (hooks.beforeSave) hooks.beforeSave();
    DataManager::SavePlayerData(hooks.onSaved).Forget();
    UserBehaviorTracker::SendOpenChestTracking(keyType, std::string(analyticsName), count);
    EventManager::EmitData(EventName::ChestOpened, count);
    results = std::move(rolled);
    return true;
}

}  // namespace game
