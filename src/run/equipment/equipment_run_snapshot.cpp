/*
 * Computes the hero's equipped stats and active sets once and freezes them in an object handed out
 * through const shared pointers. Build fills both stat slots with the same values, and
 * WithFinalStats then makes a second object that replaces only the final ones.
 */
#include "run/equipment/equipment_run_snapshot.h"

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "config/equipment_set_config_so.h"
#include "equipment/equipment_set_resolver.h"
#include "equipment/equipment_stat_calculator.h"

namespace game {

// Null pointers are replaced here, so both members are non-null and the accessors can dereference
// them without a check.
EquipmentRunSnapshot::EquipmentRunSnapshot(const PlayerStats& statsBeforeMainMenuUpgrades,
                                           const PlayerStats& finalStats,
                                           std::shared_ptr<const EquipmentStatBlock> equipmentStats,
                                           std::shared_ptr<const EquipmentSetResolution> setResolution)
    : statsBeforeMainMenuUpgrades_(statsBeforeMainMenuUpgrades),
      finalStats_(finalStats),
      equipmentStats_(equipmentStats ? std::move(equipmentStats)
                                     : std::make_shared<const EquipmentStatBlock>()),
      setResolution_(setResolution ? std::move(setResolution) : EquipmentSetResolution::Empty()) {}

std::shared_ptr<const EquipmentRunSnapshot> EquipmentRunSnapshot::Build(
    const PlayerStats& baseAndMasteryStats, const PlayerData* playerData,
    const EquipmentConfigObjects& configs) {
    // Works on a clone because ApplyEquippedStats writes into the stats it is given while it
    // returns the stat lines; the caller's base stats stay as they were. It must run before the
    // snapshot is constructed from `stats`.
    PlayerStats stats = EquipmentStatCalculator::ClonePlayerStats(&baseAndMasteryStats);
    auto block = std::make_shared<const EquipmentStatBlock>(EquipmentStatCalculator::ApplyEquippedStats(
        &stats, playerData, configs.database.get(), configs.rarity.get(), configs.progression.get()));
    auto resolution = EquipmentSetResolver::Resolve(playerData, configs.database.get(), configs.sets.get());
    return std::make_shared<const EquipmentRunSnapshot>(stats, stats, std::move(block),
                                                        std::move(resolution));
}

// Shares the stat block and set resolution with this snapshot instead of resolving them again. The
// result is a different object, so code that compares snapshots by pointer doesn't treat the two
// as equal.
std::shared_ptr<const EquipmentRunSnapshot> EquipmentRunSnapshot::WithFinalStats(
    const PlayerStats& postMainMenuStats) const {
    return std::make_shared<const EquipmentRunSnapshot>(statsBeforeMainMenuUpgrades_, postMainMenuStats,
                                                        equipmentStats_, setResolution_);
}

}  // namespace game
