#include "data/reward_grant_logic.h"

#include <string>

#include "data/data_manager.h"
#include "data/data_manager_links.h"

namespace game {
namespace {

const char* EquipmentGrantRarityName(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common:
            return "Common";
        case RarityType::UnCommon:
            return "UnCommon";
        case RarityType::Rare:
            return "Rare";
        case RarityType::Epic:
            return "Epic";
        case RarityType::Legendary:
            return "Legendary";
        case RarityType::Mythic:
            return "Mythic";
    }
    return "Unknown";
}

}  // namespace

void EnergyGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    const int before = DataManager::PlayerData->CurrentHeart;
    DataManager::AddEnergy(item.Quantity, IsSave::No, ActiveEvent::No);
    const int received = DataManager::PlayerData->CurrentHeart - before;
    context.DeferUntilSaved(engine::Action::Closure([received] {
        DataManager::NotifyHeartDataChanged();
        const auto& tell = DataManagerLinks::Get().EnergyReceived;
        if (received > 0 && tell) tell(received);
    }));
}

void EquipmentGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    context.AddEquipmentBalance(item.Quantity);
    if (const auto& report = DataManagerLinks::Get().ResourceEarned)
        report("item", "equipment", item.Quantity, context.EquipmentBalance(), context.Source(),
               context.Placement(),
               std::to_string(item.ItemId) + ":" + EquipmentGrantRarityName(item.RarityType));
}

}  // namespace game
