#include "equipment/equipment_run_state.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The snapshot's type stays incomplete here: the pointer was made where the snapshot was built.
EquipmentRunState::Snapshot& HeldSnapshot() {
    static EquipmentRunState::Snapshot snapshot;
    return snapshot;
}

const engine::StaticResetRegistration kEquipmentRunStateReset{"EquipmentRunState", [] {
                                                                  HeldSnapshot().reset();
                                                                  EquipmentRunState::RunStarted.Clear();
                                                                  EquipmentRunState::RunEnded.Clear();
                                                              }};

}  // namespace

const EquipmentRunState::Snapshot& EquipmentRunState::CurrentSnapshot() {
    return HeldSnapshot();
}

bool EquipmentRunState::BeginRun(Snapshot snapshot) {
    if (!snapshot || HeldSnapshot()) return false;
    HeldSnapshot() = std::move(snapshot);
    RunStarted.Invoke(HeldSnapshot());
    return true;
}

void EquipmentRunState::EndRun() {
    if (!HeldSnapshot()) return;
    HeldSnapshot().reset();
    RunEnded.Invoke();
}

}  // namespace game
