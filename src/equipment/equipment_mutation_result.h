#pragma once

#include <cstdint>
#include <optional>

#include "data/records/equipment_records.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

// The outcome of one equipment operation: what it produced or moved, or why it was refused. A refusal
// carries no item and every number 0.
class EquipmentMutationResult {
public:
    static EquipmentMutationResult Success(std::optional<EquipmentItemSaveData> item,
                                           game::EquipmentType equipmentType, int64_t ownerId,
                                           int64_t previousOwnerId, int previousLevel, int currentLevel,
                                           int rubySpent) {
        EquipmentMutationResult result;
        result.succeeded_ = true;
        result.item_ = std::move(item);
        result.equipmentType_ = equipmentType;
        result.ownerId_ = ownerId;
        result.previousOwnerId_ = previousOwnerId;
        result.previousLevel_ = previousLevel;
        result.currentLevel_ = currentLevel;
        result.rubySpent_ = rubySpent;
        return result;
    }
    static EquipmentMutationResult Fail(EquipmentOperationFailure failure,
                                        game::EquipmentType equipmentType = game::EquipmentType::HeadArmor) {
        EquipmentMutationResult result;
        result.failure_ = failure;
        result.equipmentType_ = equipmentType;
        return result;
    }

    bool Succeeded() const { return succeeded_; }
    EquipmentOperationFailure Failure() const { return failure_; }
    // A copy of the item as the operation left it.
    const std::optional<EquipmentItemSaveData>& Item() const { return item_; }
    game::EquipmentType EquipmentType() const { return equipmentType_; }
    int64_t OwnerId() const { return ownerId_; }
    int64_t PreviousOwnerId() const { return previousOwnerId_; }
    int PreviousLevel() const { return previousLevel_; }
    int CurrentLevel() const { return currentLevel_; }
    int RubySpent() const { return rubySpent_; }

private:
    bool succeeded_ = false;
    EquipmentOperationFailure failure_ = EquipmentOperationFailure::None;
    std::optional<EquipmentItemSaveData> item_;
    game::EquipmentType equipmentType_ = game::EquipmentType::HeadArmor;
    int64_t ownerId_ = 0;
    int64_t previousOwnerId_ = 0;
    int previousLevel_ = 0;
    int currentLevel_ = 0;
    int rubySpent_ = 0;
};

}  // namespace game
