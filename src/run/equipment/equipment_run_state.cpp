/*
 * Keeps one process-wide snapshot pointer that doubles as the run lock: non-null means a run is
 * on. BeginRun and EndRun change the pointer first and raise their event afterwards.
 */
#include "run/equipment/equipment_run_state.h"

#include "engine/platform/static_resets.h"
#include "run/equipment/equipment_run_snapshot.h"

namespace game {
namespace {

std::shared_ptr<const EquipmentRunSnapshot>& HeldSnapshot() {
    static std::shared_ptr<const EquipmentRunSnapshot> snapshot;
    return snapshot;
}

// Empties the lock and drops the subscribers as well, without raising RunEnded.
const engine::StaticResetRegistration kEquipmentRunStateReset{"EquipmentRunState", [] {
                                                                  HeldSnapshot().reset();
                                                                  EquipmentRunState::RunStarted.Clear();
                                                                  EquipmentRunState::RunEnded.Clear();
                                                              }};

}  // namespace

// Returns a reference to the holder itself, so it turns null at EndRun; copy the shared pointer to
// keep the snapshot longer.
const std::shared_ptr<const EquipmentRunSnapshot>& EquipmentRunState::CurrentSnapshot() {
    return HeldSnapshot();
}

bool EquipmentRunState::BeginRun(std::shared_ptr<const EquipmentRunSnapshot> snapshot) {
    if (!snapshot || HeldSnapshot()) return false;
    // Stored before the event, so handlers of RunStarted already see the locked state and its
    // snapshot.
    HeldSnapshot() = std::move(snapshot);
    RunStarted.Invoke();
    return true;
}

void EquipmentRunState::EndRun() {
    if (!HeldSnapshot()) return;
    HeldSnapshot().reset();
    RunEnded.Invoke();
}

}  // namespace game
