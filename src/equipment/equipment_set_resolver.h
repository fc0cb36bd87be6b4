#pragma once

#include <memory>

#include "core/rarity_type.h"
#include "equipment/equipment_set_resolution.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentSetConfigSO;
struct PlayerData;

// Resolves the worn loadout into one entry per set met: four pieces activate a set, at the level of the
// lowest rarity among them (Common 1 .. Mythic 6). Stateless.
class EquipmentSetResolver {
public:
    static constexpr int RequiredPieceCount = 4;

    struct SetAccumulator {
        int EquippedPieceCount = 0;
        RarityType LowestRarity = RarityType::Common;
    };

    EquipmentSetResolver() = delete;

    // Entries sorted by set; Empty without the record, its lists or the database. Without a set
    // configuration the entries carry no effect type and no row, so none is usable.
    static std::shared_ptr<const EquipmentSetResolution> Resolve(const PlayerData* playerData,
                                                                 const EquipmentDatabaseSO* equipmentDatabase,
                                                                 const EquipmentSetConfigSO* setConfig);
};

}  // namespace game
