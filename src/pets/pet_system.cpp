#include "pets/pet_system.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "data/data_manager.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "equipment/mystery_shard_config_so.h"
#include "pets/pet_shard_rewards.h"

namespace game {

namespace {
// Listeners of an earlier host are dropped at boot.
const engine::StaticResetRegistration kResetPetDataChanged{"PetSystem::OnPetDataChanged",
                                                           [] { PetSystem::OnPetDataChanged.Clear(); }};
}  // namespace

std::shared_ptr<PetDatabaseSO> PetSystem::Database() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->PetDatabase : nullptr;
}

bool PetSystem::IsUnlocked() {
    if (!DataManager::PlayerData || !Database()) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const ProgressionBarConfigSO* progression = holder ? holder->ProgressionBarConfigSO.get() : nullptr;
    if (progression == nullptr || !progression->HasLayerUnlockMilestone(LayerType::PetLayer)) return true;
    const List<LayerType>& unlocked = DataManager::PlayerData->UnlockedProgressionLayers;
    return unlocked && std::find(unlocked->begin(), unlocked->end(), LayerType::PetLayer) != unlocked->end();
}

bool PetSystem::IsSlotOpen(int slotIndex) {
    const auto& unlocked = ProgressionUnlockLinks::Get().IsPetSlotUnlocked;
    return unlocked && unlocked(slotIndex);
}

bool PetSystem::TryResolveShardRewards(const RewardList& rewards, RewardList& resolved, std::string& error) {
    resolved.clear();
    error.clear();
    bool hasShard = std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) {
        return PetShardRewards::IsShardReward(item.get());
    });
    if (hasShard && (IsMutating || !DataManager::PlayerData)) {
        error = "Shard rewards require an available player with no pending Pet transaction.";
        return false;
    }
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const PetSaveData* state = DataManager::PlayerData && DataManager::PlayerData->PetData
                                   ? &*DataManager::PlayerData->PetData
                                   : nullptr;
    return PetShardRewards::TryResolve(
        &rewards, holder ? holder->PetDatabase.get() : nullptr,
        holder ? holder->MysteryShardConfig.get() : nullptr, state,
        [] { return engine::Random::Shared().NextDouble(); }, resolved, error);
}

}  // namespace game
