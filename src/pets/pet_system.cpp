#include "pets/pet_system.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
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
    RewardList copies;
    for (const RewardItemPtr& item : rewards) {
        if (!item) continue;
        if (item->RewardType == RewardType::RarityShard || item->RewardType == RewardType::MysteryShard) {
            // The pet rules that pick a concrete pet are not part of this build yet.
            error = "No pet rules to resolve the shard reward.";
            return false;
        }
        copies.push_back(std::make_shared<RewardItem>(*item));
    }
    resolved = std::move(copies);
    return true;
}

}  // namespace game
