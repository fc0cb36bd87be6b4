#pragma once

#include <cstdint>

namespace game {

// Why an equipment operation was refused; the checks of each operation run in a fixed order and the first
// that fails names the code.
enum class EquipmentOperationFailure : int32_t {
    None = 0,
    PlayerDataUnavailable = 1,
    EquipmentLockedDuringRun = 2,
    EquipmentDatabaseUnavailable = 3,
    InvalidConfiguration = 4,
    InvalidGrantQuantity = 5,
    InvalidEquipmentId = 6,
    InvalidRarity = 7,
    InvalidInventory = 8,
    ItemNotFound = 9,
    SlotNotFound = 10,
    SlotEmpty = 11,
    AlreadyEquipped = 12,
    ItemAlreadyEquippedInAnotherSlot = 13,
    InvalidMergeSelection = 14,
    MismatchedMergeMaterials = 15,
    EquippedItemCannotMerge = 16,
    CannotMergeMythic = 17,
    UpgradeAtMaxLevel = 18,
    UpgradeCostUnavailable = 19,
    InsufficientRuby = 20,
    OwnerIdExhausted = 21,
    ClaimTooLarge = 22,  // more items at once than EquipmentService::MaxItemsPerGrant
};

}  // namespace game
