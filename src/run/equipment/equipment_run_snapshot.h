#pragma once

#include <memory>
#include <span>

#include "data/records/player_stats.h"
#include "equipment/equipment_set_resolution.h"
#include "equipment/equipment_stat_block.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentProgressionConfigSO;
class EquipmentRarityConfigSO;
class EquipmentSetConfigSO;
struct PlayerData;

// The configuration objects the equipment's stats and sets are resolved with; each may be missing.
struct EquipmentConfigObjects {
    std::shared_ptr<const EquipmentDatabaseSO> database;
    std::shared_ptr<const EquipmentRarityConfigSO> rarity;
    std::shared_ptr<const EquipmentProgressionConfigSO> progression;
    std::shared_ptr<const EquipmentSetConfigSO> sets;
};

// The hero's stats, the worn stat lines and the sets frozen at the start of a run, so that equipment changed
// during the run counts only from the next one. Immutable once built; the stat views answer copies the
// caller may change.
class EquipmentRunSnapshot {
public:
    // A missing block counts as empty, a missing resolution as EquipmentSetResolution::Empty.
    EquipmentRunSnapshot(const PlayerStats& statsBeforeMainMenuUpgrades, const PlayerStats& finalStats,
                         std::shared_ptr<const EquipmentStatBlock> equipmentStats,
                         std::shared_ptr<const EquipmentSetResolution> setResolution);

    // The base and mastery stats with the worn equipment's lines, and the worn sets; the final stats are the
    // same until WithFinalStats.
    static std::shared_ptr<const EquipmentRunSnapshot> Build(const PlayerStats& baseAndMasteryStats,
                                                             const PlayerData* playerData,
                                                             const EquipmentConfigObjects& configs);
    // The same snapshot with the stats the hero starts the run with.
    std::shared_ptr<const EquipmentRunSnapshot> WithFinalStats(const PlayerStats& postMainMenuStats) const;

    PlayerStats StatsBeforeMainMenuUpgrades() const { return statsBeforeMainMenuUpgrades_; }
    PlayerStats Stats() const { return finalStats_; }
    const EquipmentStatBlock& EquipmentStats() const { return *equipmentStats_; }
    const EquipmentSetResolution& SetResolution() const { return *setResolution_; }
    std::span<const EquipmentSetEffectSnapshot> ActiveSetEffects() const {
        return setResolution_->ActiveEffects();
    }

private:
    PlayerStats statsBeforeMainMenuUpgrades_;
    PlayerStats finalStats_;
    std::shared_ptr<const EquipmentStatBlock> equipmentStats_;
    std::shared_ptr<const EquipmentSetResolution> setResolution_;
};

}  // namespace game
