#pragma once

#include <memory>

#include "core/action_sealed.h"

namespace game {

class EquipmentRunSnapshot;

// The loadout's run lock, class-wide: from the start of a run to its end it holds the run's equipment
// snapshot, and the loadout may not change. Main thread only; every boot starts unlocked.
class EquipmentRunState {
public:
    EquipmentRunState() = delete;

    static inline ActionSealed<> RunStarted;
    static inline ActionSealed<> RunEnded;

    static bool IsLocked() { return CurrentSnapshot() != nullptr; }
    // The running run's snapshot; none outside a run.
    static const std::shared_ptr<const EquipmentRunSnapshot>& CurrentSnapshot();
    // Holds the snapshot and raises RunStarted; false, changing nothing, for none or while one is held.
    static bool BeginRun(std::shared_ptr<const EquipmentRunSnapshot> snapshot);
    // Drops the held snapshot and raises RunEnded; nothing without one.
    static void EndRun();
};

}  // namespace game
