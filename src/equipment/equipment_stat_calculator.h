#pragma once

#include "config/equipment_config_so.h"
#include "core/rarity_type.h"
#include "data/records/player_stats.h"
#include "equipment/equipment_stat_block.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentProgressionConfigSO;
class EquipmentRarityConfigSO;
struct PlayerData;

// Turns equipment into stat lines and adds the worn lines onto a hero's stats. Stateless; the
// configurations may be missing.
class EquipmentStatCalculator {
public:
    // The floor of the attack interval (RatePunch).
    static constexpr float MinimumAttackInterval = 0.05f;

    EquipmentStatCalculator() = delete;

    // The item's lines at the rarity and slot level: the main stat grows with level and rarity, the
    // sub-stats the rarity unlocks count as authored, the others are locked at 0. Empty without an item, for
    // an invalid rarity or without lines.
    static EquipmentStatBlock ResolveItemStats(const EquipmentConfigSO* equipment, RarityType rarity,
                                               int slotLevel, const EquipmentRarityConfigSO* rarityConfig,
                                               const EquipmentProgressionConfigSO* progressionConfig);
    // The lines of every worn piece, added to `target`; empty, leaving `target` as it is, without the record,
    // its lists or the database.
    static EquipmentStatBlock ApplyEquippedStats(PlayerStats* target, const PlayerData* playerData,
                                                 const EquipmentDatabaseSO* equipmentDatabase,
                                                 const EquipmentRarityConfigSO* rarityConfig,
                                                 const EquipmentProgressionConfigSO* progressionConfig);
    // Adds the block's totals to the fields they change: the interval shrinks to no less than the floor,
    // the critical chance stays within 0..100 percent, hit counts add the total rounded half to even.
    static void ApplyToPlayerStats(PlayerStats* target, const EquipmentStatBlock* bonuses);
    // A copy; every field 0 without a source.
    static PlayerStats ClonePlayerStats(const PlayerStats* source);
};

}  // namespace game
