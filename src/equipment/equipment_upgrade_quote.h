#pragma once

#include <algorithm>

#include "data/records/equipment_type.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

// What raising a slot by one level would cost, or why it cannot be done. The player's Ruby is not looked at.
class EquipmentUpgradeQuote {
public:
    EquipmentUpgradeQuote(EquipmentOperationFailure failure, game::EquipmentType equipmentType,
                          int currentLevel, int targetLevel, int rubyCost)
        : failure_(failure),
          equipmentType_(equipmentType),
          currentLevel_(currentLevel),
          targetLevel_(targetLevel),
          rubyCost_(rubyCost) {}

    EquipmentOperationFailure Failure() const { return failure_; }
    game::EquipmentType EquipmentType() const { return equipmentType_; }
    int CurrentLevel() const { return currentLevel_; }
    int TargetLevel() const { return targetLevel_; }
    int RubyCost() const { return rubyCost_; }
    bool IsAvailable() const {
        return failure_ == EquipmentOperationFailure::None && currentLevel_ < targetLevel_;
    }

private:
    EquipmentOperationFailure failure_;
    game::EquipmentType equipmentType_;
    int currentLevel_;
    int targetLevel_;
    int rubyCost_;
};

// The most levels in a row the player's Ruby pays for from the slot's level, or why none can be bought.
class EquipmentQuickUpgradeQuote {
public:
    EquipmentQuickUpgradeQuote(EquipmentOperationFailure failure, game::EquipmentType equipmentType,
                               int currentLevel, int targetLevel, int totalRubyCost)
        : failure_(failure),
          equipmentType_(equipmentType),
          currentLevel_(currentLevel),
          targetLevel_(targetLevel),
          totalRubyCost_(totalRubyCost) {}

    EquipmentOperationFailure Failure() const { return failure_; }
    game::EquipmentType EquipmentType() const { return equipmentType_; }
    int CurrentLevel() const { return currentLevel_; }
    int TargetLevel() const { return targetLevel_; }
    int TotalRubyCost() const { return totalRubyCost_; }
    int UpgradeCount() const { return std::max(0, targetLevel_ - currentLevel_); }
    bool CanUpgrade() const { return failure_ == EquipmentOperationFailure::None && UpgradeCount() > 0; }

private:
    EquipmentOperationFailure failure_;
    game::EquipmentType equipmentType_;
    int currentLevel_;
    int targetLevel_;
    int totalRubyCost_;
};

}  // namespace game
