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

bool EquipmentService::CanGrantKind(const PlayerData* playerData, int equipmentId, RarityType rarity,
                                    EquipmentOperationFailure& failure) const {
    failure = EquipmentOperationFailure::None;
    if (!TryValidatePlayerAndDatabase(playerData, failure)) return false;
    if (!IsValidRarity(rarity)) {
        failure = EquipmentOperationFailure::InvalidRarity;
    } else if (database_->GetEquipment(equipmentId) == nullptr) {
        failure = EquipmentOperationFailure::InvalidEquipmentId;
    }
    return failure == EquipmentOperationFailure::None;
}

bool EquipmentService::CanGrant(const PlayerData* playerData, int equipmentId, RarityType rarity,
                                int64_t quantity, EquipmentOperationFailure& failure) const {
    failure = EquipmentOperationFailure::None;
    if (quantity < 1) {
        failure = EquipmentOperationFailure::InvalidGrantQuantity;
    } else if (quantity > MaxItemsPerGrant) {
        failure = EquipmentOperationFailure::ClaimTooLarge;
    } else if (!CanGrantKind(playerData, equipmentId, rarity, failure)) {
        return false;
    } else if (!AllocateOwnerIds(*playerData, quantity)) {
        failure = EquipmentOperationFailure::OwnerIdExhausted;
    }
    return failure == EquipmentOperationFailure::None;
}

bool EquipmentService::TryGrantAll(PlayerData* playerData, const std::vector<EquipmentGrant>& grants,
                                   EquipmentOperationFailure& failure) {
    failure = EquipmentOperationFailure::None;
    int64_t total = 0;
    for (const EquipmentGrant& grant : grants) {
        if (grant.quantity < 1) {
            failure = EquipmentOperationFailure::InvalidGrantQuantity;
            return false;
        }
        total += grant.quantity;
        if (total > MaxItemsPerGrant) {
            failure = EquipmentOperationFailure::ClaimTooLarge;
            return false;
        }
        if (!CanGrantKind(playerData, grant.equipmentId, grant.rarity, failure)) return false;
    }
    if (total == 0) return true;
    const auto ownerIds = AllocateOwnerIds(*playerData, total);
    if (!ownerIds) {
        failure = EquipmentOperationFailure::OwnerIdExhausted;
        return false;
    }
    const int64_t acquiredAt = std::max<int64_t>(0, utcNowMilliseconds_());
    auto& owned = *playerData->EquipmentOwnedList;
    owned.reserve(owned.size() + static_cast<size_t>(total));
    size_t next = 0;
    for (const EquipmentGrant& grant : grants) {
        for (int64_t i = 0; i < grant.quantity; ++i) {
            EquipmentItemSaveData item;
            item.OwnerId = (*ownerIds)[next++];
            item.ItemId = grant.equipmentId;
            item.RarityType = grant.rarity;
            item.IsNew = true;
            item.AcquiredAtUnixMs = acquiredAt;
            owned.push_back(item);
        }
    }
    const int64_t last = ownerIds->back();
    playerData->NextEquipmentOwnerId = last == kLargestOwnerId ? last : last + 1;
    return true;
}

std::optional<std::vector<int64_t>> EquipmentService::AllocateOwnerIds(const PlayerData& playerData,
                                                                       int64_t quantity) {
    if (quantity < 1) return std::nullopt;
    const std::set<int64_t> used = OwnerIdsInUse(playerData);
    std::vector<int64_t> ids;
    ids.reserve(static_cast<size_t>(quantity));
    // Walks the candidates upwards beside the ids in use (both ascending): each is looked at once.
    auto inUse = used.lower_bound(std::max<int64_t>(1, playerData.NextEquipmentOwnerId));
    for (int64_t candidate = std::max<int64_t>(1, playerData.NextEquipmentOwnerId);; ++candidate) {
        if (inUse != used.end() && *inUse == candidate) {
            ++inUse;
        } else {
            ids.push_back(candidate);
            if (static_cast<int64_t>(ids.size()) == quantity) return ids;
        }
        if (candidate == kLargestOwnerId) return std::nullopt;
    }
}

}  // namespace game
