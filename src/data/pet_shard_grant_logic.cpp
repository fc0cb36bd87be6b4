#include "data/pet_shard_grant_logic.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "pets/pet_system.h"

namespace game {
namespace {

PetProgressData& PetProgressForShards(PetSaveData& pets, int32_t petId) {
    if (!pets.Pets) pets.Pets.emplace();
    for (Nested<PetProgressData>& pet : *pets.Pets) {
        if (pet && pet->PetId == petId) return *pet;
    }
    pets.Pets->push_back(PetProgressData{.PetId = petId});
    return *pets.Pets->back();
}

// Adds the shards to the record; false (nothing added) for a reward that names no pet.
bool AddRewardShards(int32_t petId, int32_t quantity) {
    if (!DataManager::PlayerData) return false;
    if (petId < 1) {
        engine::Log::Error("A shard reward names no pet (id {}): nothing granted", petId);
        return false;
    }
    Nested<PetSaveData>& pets = DataManager::PlayerData->PetData;
    if (!pets) pets.emplace();
    PetProgressData& pet = PetProgressForShards(*pets, petId);
    const int64_t shards = static_cast<int64_t>(pet.Shards) + quantity;
    pet.Shards = static_cast<int32_t>(std::min<int64_t>(shards, std::numeric_limits<int32_t>::max()));
    return true;
}

void DeferPetShardNotice(RewardGrantContext& context) {
    context.DeferUntilSaved(engine::Action::Closure([] { PetSystem::OnPetDataChanged.Invoke(); }));
}

}  // namespace

void ShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (AddRewardShards(item.ItemId, item.Quantity)) DeferPetShardNotice(context);
}

void OpenedShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    RewardList resolved;
    std::string error;
    if (!PetSystem::TryResolveShardRewards({std::make_shared<RewardItem>(item)}, resolved, error)) {
        engine::Log::Error("A shard reward of type {} could not be resolved ({}): nothing granted",
                           static_cast<int>(item.RewardType), error);
        return;
    }
    bool granted = false;
    for (const RewardItemPtr& shard : resolved) {
        if (shard->RewardType == RewardType::Shard && AddRewardShards(shard->ItemId, shard->Quantity))
            granted = true;
    }
    if (granted) DeferPetShardNotice(context);
}

}  // namespace game
