/*
 * Joins the equipped slots to the owned items and the catalogue and passes each complete match to
 * the visitor. The owned items are first indexed by owner id, so each slot then needs one lookup
 * instead of a scan of the inventory.
 */
#include "equipment/worn_equipment.h"

#include <set>
#include <unordered_map>

#include "config/equipment_database.h"
#include "core/rarity_type.h"
#include "data/records/player_data.h"

namespace game {
namespace {

bool IsWornRarityValid(RarityType rarity) {
    const auto value = static_cast<int32_t>(rarity);
    return value >= static_cast<int32_t>(RarityType::Common) &&
           value <= static_cast<int32_t>(RarityType::Mythic);
}

}  // namespace

void ForEachWornEquipment(const PlayerData* playerData, const EquipmentDatabaseSO* equipmentDatabase,
                          const std::function<void(const WornEquipmentPiece&)>& visit) {
    if (playerData == nullptr || !playerData->EquipmentOwnedList || !playerData->EquippedEquipmentSlotList ||
        equipmentDatabase == nullptr)
        return;
    std::unordered_map<int64_t, const EquipmentItemSaveData*> itemsByOwner;
    // try_emplace leaves an existing entry alone, which is what makes the first item of a repeated
    // id count.
    for (const auto& item : *playerData->EquipmentOwnedList)
        if (item && item->OwnerId >= 1) itemsByOwner.try_emplace(item->OwnerId, &*item);

    std::set<int64_t> worn;
    for (const auto& slot : *playerData->EquippedEquipmentSlotList) {
        // The id is claimed before the item and type checks. If two slots hold id 7 and the first
        // has the wrong type, the second is skipped too.
        if (!slot || slot->OwnerId < 1 || !worn.insert(slot->OwnerId).second) continue;
        const auto found = itemsByOwner.find(slot->OwnerId);
        if (found == itemsByOwner.end() || !IsWornRarityValid(found->second->RarityType)) continue;
        const EquipmentConfigSO* config = equipmentDatabase->GetEquipment(found->second->ItemId);
        if (config == nullptr || config->EquipmentType != slot->EquipmentType) continue;
        // The piece holds references into the save lists and the catalogue, so the visitor must
        // not add or remove entries in those lists during the walk.
        visit({.slot = *slot, .item = *found->second, .config = *config});
    }
}

}  // namespace game
