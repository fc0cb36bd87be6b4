#pragma once

#include "data/records/equipment_records.h"
#include "data/records/player_data.h"

namespace game::testing {

// The save's equipment as a new player's: nothing owned and the six slots empty at slotLevel.
inline void ClearEquipmentLoadout(PlayerData& player, int slotLevel = 1) {
    player.EquipmentOwnedList.emplace();
    player.EquippedEquipmentSlotList.emplace();
    for (int type = 0; type < 6; ++type)
        player.EquippedEquipmentSlotList->push_back(
            EquippedEquipmentSlotSaveData{static_cast<EquipmentType>(type), 0, slotLevel});
}

}  // namespace game::testing
