#pragma once

#include <string_view>

#include "core/action_sealed.h"
#include "equipment/equipment_mutation_result.h"
#include "equipment/equipment_operation_failure.h"
#include "equipment/equipment_service.h"

namespace game {

// Where the screens get their equipment service and commit what it changed: a save started without
// waiting, the Ruby notice when Ruby was spent, the inventory's change notice and Committed. Main thread.
class EquipmentMutationDispatcher {
public:
    EquipmentMutationDispatcher() = delete;

    // Raised by Commit with the committed result.
    static inline ActionSealed<const EquipmentMutationResult&> Committed;

    // A service over the configuration holder's catalogue, rarity, progression and set configurations (each
    // missing without a holder), with the run lock and the current time.
    static EquipmentService CreateService();
    // Nothing for a failed result.
    static void Commit(const EquipmentMutationResult& result);
    // The fixed text the player sees for a refusal.
    static std::string_view GetFailureMessage(EquipmentOperationFailure failure);
    // Shows that text in the feedback popup; nothing for None or without a layer manager.
    static void ShowFailure(EquipmentOperationFailure failure);
};

}  // namespace game
