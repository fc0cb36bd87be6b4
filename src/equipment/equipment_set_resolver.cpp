/*
 * Works out which sets the worn equipment forms. One pass over the worn pieces counts them per set
 * and tracks the lowest rarity; a second pass turns each tally into a snapshot, adding the effect
 * type and level row when the configuration has them. The sorted snapshots become a new shared
 * resolution, and the player record is only read.
 */
#include "equipment/equipment_set_resolver.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/equipment_set_config_so.h"
#include "data/records/player_data.h"
#include "equipment/worn_equipment.h"

namespace game {

std::shared_ptr<const EquipmentSetResolution> EquipmentSetResolver::Resolve(
    const PlayerData* playerData, const EquipmentDatabaseSO* equipmentDatabase,
    const EquipmentSetConfigSO* setConfig) {
    if (playerData == nullptr || !playerData->EquipmentOwnedList || !playerData->EquippedEquipmentSlotList ||
        equipmentDatabase == nullptr)
        return EquipmentSetResolution::Empty();

    // In the order the sets were first met.
    std::vector<std::pair<EquipmentSetType, SetAccumulator>> sets;
    ForEachWornEquipment(playerData, equipmentDatabase, [&sets](const WornEquipmentPiece& piece) {
        const EquipmentSetType setType = piece.config.SetType;
        if (setType == EquipmentSetType::None) return;
        auto found = std::ranges::find(sets, setType, &std::pair<EquipmentSetType, SetAccumulator>::first);
        if (found == sets.end()) {
            // The first piece must supply the starting rarity: the default, Common, is the lowest
            // and would hold the minimum there.
            sets.push_back({setType, {.EquippedPieceCount = 1, .LowestRarity = piece.item.RarityType}});
            return;
        }
        ++found->second.EquippedPieceCount;
        found->second.LowestRarity = std::min(found->second.LowestRarity, piece.item.RarityType);
    });

    std::vector<EquipmentSetEffectSnapshot> entries;
    for (const auto& [setType, accumulated] : sets) {
        // Rarities 2, 2, 3 and 4 have the lowest value 2, so row 3 applies.
        const int rowLevel = static_cast<int>(accumulated.LowestRarity) + 1;
        EquipmentSetEffectType effectType = EquipmentSetEffectType::None;
        std::optional<EquipmentSetLevelEffect> row;
        const EquipmentSetDefinition* definition = nullptr;
        if (setConfig != nullptr && setConfig->TryGet(setType, definition)) {
            effectType = definition->EffectType;
            EquipmentSetLevelEffect found;
            if (definition->TryGetLevelEffect(rowLevel, found)) row = found;
        }
        const bool active = accumulated.EquippedPieceCount >= RequiredPieceCount;
        // With three pieces the entry reports level 0 and inactive, yet still carries the row
        // found for its lowest rarity.
        entries.emplace_back(setType, accumulated.EquippedPieceCount, RequiredPieceCount,
                             active ? rowLevel : 0, active, effectType, row);
    }
    std::ranges::stable_sort(entries, {}, &EquipmentSetEffectSnapshot::SetType);
    return std::make_shared<const EquipmentSetResolution>(std::move(entries));
}

}  // namespace game
