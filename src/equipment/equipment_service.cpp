#include "equipment/equipment_service.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "engine/text/date_time.h"

namespace game {
namespace {

constexpr int64_t kLargestOwnerId = std::numeric_limits<int64_t>::max();

std::set<int64_t> OwnerIdsInUse(const PlayerData& playerData) {
    std::set<int64_t> used;
    for (const auto& item : *playerData.EquipmentOwnedList) {
        if (item && item->OwnerId > 0) used.insert(item->OwnerId);
    }
    return used;
}

bool IsValidRarity(RarityType rarity) {
    auto value = static_cast<int32_t>(rarity);
    return value >= 0 && value <= 5;
}

}  // namespace

EquipmentService::EquipmentService(std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase,
                                   Clock utcNowMilliseconds)
    : database_(std::move(equipmentDatabase)), utcNowMilliseconds_(std::move(utcNowMilliseconds)) {
    if (!utcNowMilliseconds_)
        utcNowMilliseconds_ = [] { return engine::DateTime::UtcNow().ToUnixMilliseconds(); };
}

bool EquipmentService::TryValidatePlayerAndDatabase(const PlayerData* playerData,
                                                    EquipmentOperationFailure& failure) const {
    if (playerData == nullptr) {
        failure = EquipmentOperationFailure::PlayerDataUnavailable;
    } else if (!playerData->EquipmentOwnedList || !playerData->EquippedEquipmentSlotList) {
        failure = EquipmentOperationFailure::InvalidInventory;
    } else if (!database_) {
        failure = EquipmentOperationFailure::EquipmentDatabaseUnavailable;
    } else {
        if (!database_->IsInitialized()) database_->Initialize();
        return true;
    }
    return false;
}

bool EquipmentService::CanGrant(const PlayerData* playerData, int equipmentId, RarityType rarity,
                                int64_t quantity, EquipmentOperationFailure& failure) const {
    failure = EquipmentOperationFailure::None;
    if (quantity < 1) {
        failure = EquipmentOperationFailure::InvalidGrantQuantity;
    } else if (!TryValidatePlayerAndDatabase(playerData, failure)) {
        return false;
    } else if (!IsValidRarity(rarity)) {
        failure = EquipmentOperationFailure::InvalidRarity;
    } else if (database_->GetEquipment(equipmentId) == nullptr) {
        failure = EquipmentOperationFailure::InvalidEquipmentId;
    } else if (!CanAllocateOwnerIds(*playerData, quantity)) {
        failure = EquipmentOperationFailure::OwnerIdExhausted;
    }
    return failure == EquipmentOperationFailure::None;
}

bool EquipmentService::TryGrant(PlayerData* playerData, int equipmentId, RarityType rarity,
                                EquipmentOperationFailure& failure) {
    if (!CanGrant(playerData, equipmentId, rarity, 1, failure)) return false;
    int64_t ownerId = 0;
    if (!TryAllocateOwnerId(*playerData, ownerId)) {
        failure = EquipmentOperationFailure::OwnerIdExhausted;
        return false;
    }
    EquipmentItemSaveData item;
    item.OwnerId = ownerId;
    item.ItemId = equipmentId;
    item.RarityType = rarity;
    item.IsNew = true;
    item.AcquiredAtUnixMs = std::max<int64_t>(0, utcNowMilliseconds_());
    playerData->EquipmentOwnedList->push_back(item);
    playerData->NextEquipmentOwnerId = ownerId == kLargestOwnerId ? ownerId : ownerId + 1;
    return true;
}

bool EquipmentService::CanAllocateOwnerIds(const PlayerData& playerData, int64_t quantity) {
    if (quantity < 1) return false;
    std::set<int64_t> used = OwnerIdsInUse(playerData);
    int64_t found = 0;
    for (int64_t candidate = std::max<int64_t>(1, playerData.NextEquipmentOwnerId);; ++candidate) {
        if (!used.contains(candidate) && ++found == quantity) return true;
        if (candidate == kLargestOwnerId) return false;
    }
}

bool EquipmentService::TryAllocateOwnerId(const PlayerData& playerData, int64_t& ownerId) {
    std::set<int64_t> used = OwnerIdsInUse(playerData);
    int64_t candidate = std::max<int64_t>(1, playerData.NextEquipmentOwnerId);
    while (used.contains(candidate)) {
        if (candidate == kLargestOwnerId) return false;
        ++candidate;
    }
    ownerId = candidate;
    return true;
}

}  // namespace game
