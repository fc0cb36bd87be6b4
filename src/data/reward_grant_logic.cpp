/*
 * Adds energy to the record and reports granted equipment, each through optional callbacks in
 * DataManagerLinks.
 */
#include "data/reward_grant_logic.h"

#include <string>

#include "core/rarity_type.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"

namespace game {

void EnergyGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    // The gain is measured, not taken from the quantity: hearts going from 28 to 30 report 2, and
    // no gain sends no energy notice.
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
    // The running balance starts at the count before the claim: with 10 owned, rewards of 2 and 3
    // report 12, then 15.
    context.AddEquipmentBalance(item.Quantity);
    const auto& report = DataManagerLinks::Get().ResourceEarned;
    if (!report) return;
    std::string detail = std::to_string(item.ItemId);
    detail += ':';
    detail += RarityTypeName(item.RarityType);
    report("equipment", "equipment", item.Quantity, context.EquipmentBalance(), context.Source(),
           context.Placement(), detail);
}

}  // namespace game
