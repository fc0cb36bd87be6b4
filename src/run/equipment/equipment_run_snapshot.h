#pragma once

#include <memory>

#include "data/records/player_stats.h"
#include "run/equipment/equipment_set_runtime.h"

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

// The hero's stats frozen at the start of a run, so that equipment changed during the run counts only from
// the next one. Immutable once built; the stat views answer copies the caller may change.
class EquipmentRunSnapshot {
public:
    EquipmentRunSnapshot(const PlayerStats& statsBeforeMainMenuUpgrades, const PlayerStats& finalStats,
                         const EquipmentSetEffects& setEffects);

    // The base and mastery stats with the player's equipment. The equipment adds no stat line and no set
    // yet, so the base stats pass through and no set effect is active.
    static std::shared_ptr<const EquipmentRunSnapshot> Build(const PlayerStats& baseAndMasteryStats,
                                                             const PlayerData* playerData,
                                                             const EquipmentConfigObjects& configs);
    // The same snapshot with the stats the hero starts the run with.
    std::shared_ptr<const EquipmentRunSnapshot> WithFinalStats(const PlayerStats& finalStats) const;

    PlayerStats StatsBeforeMainMenuUpgrades() const { return statsBeforeMainMenuUpgrades_; }
    PlayerStats Stats() const { return finalStats_; }
    // The set effects as equipped at the start.
    const EquipmentSetEffects& ActiveSetEffects() const { return setEffects_; }

private:
    PlayerStats statsBeforeMainMenuUpgrades_;
    PlayerStats finalStats_;
    EquipmentSetEffects setEffects_;
};

}  // namespace game
