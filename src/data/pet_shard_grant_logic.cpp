#include "data/pet_shard_grant_logic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

}  // namespace

void ShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    if (item.ItemId < 1) {
        engine::Log::Error("A shard reward names no pet (id {}): nothing granted", item.ItemId);
        return;
    }
    Nested<PetSaveData>& pets = DataManager::PlayerData->PetData;
    if (!pets) pets.emplace();
    PetProgressData& pet = PetProgressForShards(*pets, item.ItemId);
    const int64_t shards = static_cast<int64_t>(pet.Shards) + item.Quantity;
    pet.Shards = static_cast<int32_t>(std::min<int64_t>(shards, std::numeric_limits<int32_t>::max()));
    context.DeferUntilSaved(engine::Action::Closure([] { PetSystem::OnPetDataChanged.Invoke(); }));
}

}  // namespace game
