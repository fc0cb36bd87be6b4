#pragma once

#include <memory>

#include "core/action_sealed.h"

namespace game {

class EquipmentRunSnapshot;

// The loadout's run lock, class-wide: from the start of a run to its end it holds the run's equipment
// snapshot, and the loadout may not change. Main thread only; every boot starts unlocked.
class EquipmentRunState {
public:
    using Snapshot = std::shared_ptr<const EquipmentRunSnapshot>;

    EquipmentRunState() = delete;

    static inline ActionSealed<Snapshot> RunStarted;
    static inline ActionSealed<> RunEnded;

    static bool IsLocked() { return CurrentSnapshot() != nullptr; }
    // The running run's snapshot; none outside a run.
    static const Snapshot& CurrentSnapshot();
    // Holds the snapshot and raises RunStarted with it; false, changing nothing, for none or while one is
    // held.
    static bool BeginRun(Snapshot snapshot);
    // Drops the held snapshot and raises RunEnded; nothing without one.
    static void EndRun();
};

}  // namespace game
