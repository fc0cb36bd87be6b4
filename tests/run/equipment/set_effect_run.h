#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/equipment_set_config_so.h"
#include "equipment/equipment_run_state.h"
#include "equipment/equipment_set_resolution.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run/equipment/equipment_set_runtime.h"

namespace game::testing {

// Ends the run state and the set runtime (the order the run loop ends them in).
inline void EndRunWithSet() {
    EquipmentSetRuntime::EndRun();
    EquipmentRunState::EndRun();
}

// Starts a run whose snapshot wears one complete set with the row's values, as the run loop starts one.
inline std::shared_ptr<const EquipmentRunSnapshot> BeginRunWithSet(EquipmentSetType setType,
                                                                   EquipmentSetEffectType effectType,
                                                                   const EquipmentSetLevelEffect& row) {
    EndRunWithSet();
    std::vector<EquipmentSetEffectSnapshot> entries{{setType, 4, 4, 1, true, effectType, row}};
    auto snapshot = std::make_shared<const EquipmentRunSnapshot>(
        PlayerStats{}, PlayerStats{}, nullptr,
        std::make_shared<const EquipmentSetResolution>(std::move(entries)));
    EquipmentRunState::BeginRun(snapshot);
    EquipmentSetRuntime::BeginRun(snapshot);
    return snapshot;
}

}  // namespace game::testing
