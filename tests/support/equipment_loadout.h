#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/equipment_set_config_so.h"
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

// The equipment screens' one set: Undying, reviving at 10 % health once a run at each of its six levels.
inline std::shared_ptr<EquipmentSetConfigSO> UndyingSetConfig(std::string icon = {}) {
    auto undying = std::make_shared<EquipmentSetDefinition>(EquipmentSetDefinition{
        .SetType = EquipmentSetType::Undying, .EffectType = EquipmentSetEffectType::ReviveOnLethalDamage});
    undying->Icon = std::move(icon);
    undying->NameKey = "set_undying_name";
    undying->BonusDescriptionKey = "set_undying_des";
    for (int level = 1; level <= 6; ++level)
        undying->LevelEffects.push_back(
            {.SetLevel = level, .ReviveHealthPercent = 10, .MaxRevivesPerRun = 1});
    auto config = std::make_shared<EquipmentSetConfigSO>();
    config->SetSetDefinitions({undying});
    return config;
}

}  // namespace game::testing
