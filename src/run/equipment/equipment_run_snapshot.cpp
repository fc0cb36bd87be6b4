#include "run/equipment/equipment_run_snapshot.h"

namespace game {

EquipmentRunSnapshot::EquipmentRunSnapshot(const PlayerStats& statsBeforeMainMenuUpgrades,
                                           const PlayerStats& finalStats,
                                           const EquipmentSetEffects& setEffects)
    : statsBeforeMainMenuUpgrades_(statsBeforeMainMenuUpgrades),
      finalStats_(finalStats),
      setEffects_(setEffects) {}

std::shared_ptr<const EquipmentRunSnapshot> EquipmentRunSnapshot::Build(
    const PlayerStats& baseAndMasteryStats, const PlayerData* /*playerData*/,
    const EquipmentConfigObjects& /*configs*/) {
    return std::make_shared<const EquipmentRunSnapshot>(baseAndMasteryStats, baseAndMasteryStats,
                                                        EquipmentSetEffects{});
}

std::shared_ptr<const EquipmentRunSnapshot> EquipmentRunSnapshot::WithFinalStats(
    const PlayerStats& finalStats) const {
    return std::make_shared<const EquipmentRunSnapshot>(statsBeforeMainMenuUpgrades_, finalStats,
                                                        setEffects_);
}

}  // namespace game
