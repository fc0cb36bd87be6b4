#pragma once

#include <functional>

#include "config/equipment_config_so.h"
#include "data/records/equipment_records.h"

namespace game {

class EquipmentDatabaseSO;
struct PlayerData;

// One worn piece: the slot record, the owned item it wears and the item's catalogue entry.
struct WornEquipmentPiece {
    const EquippedEquipmentSlotSaveData& slot;
    const EquipmentItemSaveData& item;
    const EquipmentConfigSO& config;
};

// Calls `visit` for each piece the equipped slots wear, in slot order. Skipped: a missing slot record, an
// owner id below 1 or already worn by an earlier slot, no owned item of that id (the first item of an id
// counts), a rarity outside Common..Mythic, no catalogue entry, or an entry of another slot type. Nothing
// without the record, its two lists or the database.
void ForEachWornEquipment(const PlayerData* playerData, const EquipmentDatabaseSO* equipmentDatabase,
                          const std::function<void(const WornEquipmentPiece&)>& visit);

}  // namespace game
