#pragma once

#include <cstdint>

namespace game {

// Why an equipment operation was refused.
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
    OwnerIdExhausted = 21,
    ClaimTooLarge = 22,  // more items at once than EquipmentService::MaxItemsPerGrant
};

}  // namespace game
