#include "equipment/equipment_service.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <utility>

#include "core/event_manager.h"
#include "engine/platform/log.h"
#include "engine/text/date_time.h"
#include "equipment/equipment_run_state.h"

namespace game {
namespace {

constexpr int64_t kLargestOwnerId = std::numeric_limits<int64_t>::max();
constexpr size_t kMergeMaterialCount = 3;

const EquipmentService::LockCheck& RunLockCheck() {
    static const EquipmentService::LockCheck check = [] { return EquipmentRunState::IsLocked(); };
    return check;
}

const EquipmentService::Clock& UtcClock() {
    static const EquipmentService::Clock clock = [] {
        return engine::DateTime::UtcNow().ToUnixMilliseconds();
    };
    return clock;
}

std::set<int64_t> EquipmentOwnerIdsInUse(const PlayerData& playerData) {
    std::set<int64_t> used;
    for (const auto& item : *playerData.EquipmentOwnedList) {
        if (item && item->OwnerId > 0) used.insert(item->OwnerId);
    }
    return used;
}

// The slot level as the results report it.
int ReportedSlotLevel(const EquippedEquipmentSlotSaveData& slot) {
    return std::max(1, slot.Level);
}

}  // namespace

EquipmentService::EquipmentService(std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase,
                                   std::shared_ptr<EquipmentRarityConfigSO> rarityConfig,
                                   std::shared_ptr<EquipmentProgressionConfigSO> progressionConfig,
                                   std::shared_ptr<EquipmentSetConfigSO> setConfig,
                                   LockCheck isEquipmentLocked, Clock utcNowMilliseconds)
    : equipmentDatabase_(std::move(equipmentDatabase)),
      rarityConfig_(std::move(rarityConfig)),
      progressionConfig_(std::move(progressionConfig)),
      setConfig_(std::move(setConfig)),
      isEquipmentLocked_(isEquipmentLocked ? std::move(isEquipmentLocked) : RunLockCheck()),
      utcNowMilliseconds_(utcNowMilliseconds ? std::move(utcNowMilliseconds) : UtcClock()) {}

// --- checks and lookups ---

bool EquipmentService::TryValidatePlayerAndDatabase(const PlayerData* playerData,
                                                    EquipmentOperationFailure& failure) const {
    if (playerData == nullptr) {
        failure = EquipmentOperationFailure::PlayerDataUnavailable;
    } else if (!playerData->EquipmentOwnedList || !playerData->EquippedEquipmentSlotList) {
        failure = EquipmentOperationFailure::InvalidInventory;
    } else if (!equipmentDatabase_) {
        failure = EquipmentOperationFailure::EquipmentDatabaseUnavailable;
    } else {
        if (!equipmentDatabase_->IsInitialized()) equipmentDatabase_->Initialize();
        return true;
    }
    return false;
}

bool EquipmentService::CanMutateLoadout(EquipmentOperationFailure& failure) const {
    if (!IsEquipmentLocked()) return true;
    failure = EquipmentOperationFailure::EquipmentLockedDuringRun;
    return false;
}

bool EquipmentService::IsEquipmentLocked() const {
    if (!isEquipmentLocked_) return false;
    try {
        return isEquipmentLocked_();
    } catch (const std::exception& error) {
        engine::Log::Error(
            "EquipmentService: the loadout lock check failed ({}); the loadout counts as locked",
            error.what());
    } catch (...) {
        engine::Log::Error("EquipmentService: the loadout lock check failed; the loadout counts as locked");
    }
    return true;
}

bool EquipmentService::IsValidRarity(RarityType rarity) {
    const auto value = static_cast<int32_t>(rarity);
    return value >= static_cast<int32_t>(RarityType::Common) &&
           value <= static_cast<int32_t>(RarityType::Mythic);
}

EquipmentService::OwnedItem* EquipmentService::TryFindUniqueOwnedItem(PlayerData& playerData,
                                                                      int64_t ownerId) {
    if (ownerId < 1) return nullptr;
    OwnedItem* found = nullptr;
    for (OwnedItem& item : *playerData.EquipmentOwnedList) {
        if (!item || item->OwnerId != ownerId) continue;
        if (found != nullptr) return nullptr;
        found = &item;
    }
    return found;
}

EquipmentService::OwnedItem* EquipmentService::FindOwnedItem(PlayerData& playerData, int64_t ownerId) {
    if (ownerId < 1) return nullptr;
    for (OwnedItem& item : *playerData.EquipmentOwnedList) {
        if (item && item->OwnerId == ownerId) return &item;
    }
    return nullptr;
}

EquipmentService::Slot* EquipmentService::TryGetSlot(PlayerData& playerData,
                                                     game::EquipmentType equipmentType) {
    Slot* found = nullptr;
    for (Slot& slot : *playerData.EquippedEquipmentSlotList) {
        if (!slot || slot->EquipmentType != equipmentType) continue;
        if (found != nullptr) return nullptr;
        found = &slot;
    }
    return found;
}

bool EquipmentService::IsOwnerEquipped(const PlayerData& playerData, int64_t ownerId) {
    if (ownerId < 1) return false;
    return std::any_of(playerData.EquippedEquipmentSlotList->begin(),
                       playerData.EquippedEquipmentSlotList->end(),
                       [ownerId](const Slot& slot) { return slot && slot->OwnerId == ownerId; });
}

// --- owner ids ---

std::optional<int64_t> EquipmentService::TryAllocateOwnerId(const PlayerData& playerData) {
    if (!playerData.EquipmentOwnedList) return std::nullopt;
    const auto ids = AllocateOwnerIds(playerData, 1);
    return ids ? std::optional<int64_t>(ids->front()) : std::nullopt;
}

bool EquipmentService::CanAllocateOwnerIds(const PlayerData& playerData, int64_t quantity) {
    return playerData.EquipmentOwnedList && AllocateOwnerIds(playerData, quantity).has_value();
}

std::optional<std::vector<int64_t>> EquipmentService::AllocateOwnerIds(const PlayerData& playerData,
                                                                       int64_t quantity) {
    if (quantity < 1) return std::nullopt;
    const std::set<int64_t> used = EquipmentOwnerIdsInUse(playerData);
    std::vector<int64_t> ids;
    ids.reserve(static_cast<size_t>(quantity));
    // Walks the candidates upwards beside the ids in use (both ascending): each is looked at once.
    const int64_t start = std::max<int64_t>(1, playerData.NextEquipmentOwnerId);
    auto inUse = used.lower_bound(start);
    for (int64_t candidate = start;; ++candidate) {
        if (inUse != used.end() && *inUse == candidate) {
            ++inUse;
        } else {
            ids.push_back(candidate);
            if (static_cast<int64_t>(ids.size()) == quantity) return ids;
        }
        if (candidate == kLargestOwnerId) return std::nullopt;
    }
}

void EquipmentService::AdvanceNextOwnerId(PlayerData& playerData, int64_t allocated) {
    playerData.NextEquipmentOwnerId = allocated == kLargestOwnerId ? allocated : allocated + 1;
}

EquipmentItemSaveData EquipmentService::NewItem(int64_t ownerId, int equipmentId, RarityType rarity) const {
    return {.OwnerId = ownerId,
            .ItemId = equipmentId,
            .RarityType = rarity,
            .IsNew = true,
            .AcquiredAtUnixMs = std::max<int64_t>(0, utcNowMilliseconds_())};
}

void EquipmentService::NotifyMutation(const EquipmentMutationResult& result) {
    if (result.Succeeded()) Mutated.Invoke(result);
}

bool EquipmentService::Refuse(EquipmentMutationResult& result, EquipmentOperationFailure failure,
                              game::EquipmentType equipmentType) {
    result = EquipmentMutationResult::Fail(failure, equipmentType);
    return false;
}

// --- grants ---

bool EquipmentService::CanGrantKind(const PlayerData* playerData, int equipmentId, RarityType rarity,
                                    EquipmentOperationFailure& failure) const {
    failure = EquipmentOperationFailure::None;
    if (!TryValidatePlayerAndDatabase(playerData, failure)) return false;
    if (!IsValidRarity(rarity)) {
        failure = EquipmentOperationFailure::InvalidRarity;
    } else if (equipmentDatabase_->GetEquipment(equipmentId) == nullptr) {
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
    } else if (!CanAllocateOwnerIds(*playerData, quantity)) {
        failure = EquipmentOperationFailure::OwnerIdExhausted;
    }
    return failure == EquipmentOperationFailure::None;
}

bool EquipmentService::TryGrant(PlayerData* playerData, int equipmentId, RarityType rarity,
                                EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanGrant(playerData, equipmentId, rarity, 1, failure)) return Refuse(result, failure);
    const std::optional<int64_t> ownerId = TryAllocateOwnerId(*playerData);
    if (!ownerId) return Refuse(result, EquipmentOperationFailure::OwnerIdExhausted);
    const EquipmentItemSaveData item = NewItem(*ownerId, equipmentId, rarity);
    playerData->EquipmentOwnedList->push_back(item);
    AdvanceNextOwnerId(*playerData, *ownerId);
    result = EquipmentMutationResult::Success(item, game::EquipmentType::HeadArmor, *ownerId, 0, 0, 0, 0);
    NotifyMutation(result);
    return true;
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
    auto& owned = *playerData->EquipmentOwnedList;
    const size_t firstNew = owned.size();
    owned.reserve(firstNew + static_cast<size_t>(total));
    size_t next = 0;
    for (const EquipmentGrant& grant : grants) {
        for (int64_t i = 0; i < grant.quantity; ++i)
            owned.push_back(NewItem((*ownerIds)[next++], grant.equipmentId, grant.rarity));
    }
    AdvanceNextOwnerId(*playerData, ownerIds->back());
    for (size_t i = firstNew; i < owned.size(); ++i)
        NotifyMutation(EquipmentMutationResult::Success(owned[i], game::EquipmentType::HeadArmor,
                                                        owned[i]->OwnerId, 0, 0, 0, 0));
    return true;
}

// --- loadout ---

bool EquipmentService::TryEquip(PlayerData* playerData, int64_t ownerId, EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure) || !TryValidatePlayerAndDatabase(playerData, failure))
        return Refuse(result, failure);
    const OwnedItem* item = TryFindUniqueOwnedItem(*playerData, ownerId);
    if (item == nullptr) return Refuse(result, EquipmentOperationFailure::ItemNotFound);
    if (!IsValidRarity((*item)->RarityType)) return Refuse(result, EquipmentOperationFailure::InvalidRarity);
    const EquipmentConfigSO* config = equipmentDatabase_->GetEquipment((*item)->ItemId);
    if (config == nullptr) return Refuse(result, EquipmentOperationFailure::InvalidEquipmentId);
    const game::EquipmentType type = config->EquipmentType;
    Slot* slot = TryGetSlot(*playerData, type);
    if (slot == nullptr) return Refuse(result, EquipmentOperationFailure::SlotNotFound, type);
    for (const Slot& other : *playerData->EquippedEquipmentSlotList) {
        if (other && &other != slot && other->OwnerId == ownerId)
            return Refuse(result, EquipmentOperationFailure::ItemAlreadyEquippedInAnotherSlot, type);
    }
    if ((*slot)->OwnerId == ownerId) return Refuse(result, EquipmentOperationFailure::AlreadyEquipped, type);
    const int64_t previousOwnerId = (*slot)->OwnerId;
    (*slot)->OwnerId = ownerId;
    const int level = ReportedSlotLevel(**slot);
    result = EquipmentMutationResult::Success(*item, type, ownerId, previousOwnerId, level, level, 0);
    NotifyMutation(result);
    EventManager::Emit("EquipmentEquipped");
    return true;
}

bool EquipmentService::TryUnequip(PlayerData* playerData, game::EquipmentType equipmentType,
                                  EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure)) return Refuse(result, failure, equipmentType);
    if (!TryValidatePlayerAndDatabase(playerData, failure)) return Refuse(result, failure);
    Slot* slot = TryGetSlot(*playerData, equipmentType);
    if (slot == nullptr) return Refuse(result, EquipmentOperationFailure::SlotNotFound, equipmentType);
    const int64_t previousOwnerId = (*slot)->OwnerId;
    if (previousOwnerId < 1) return Refuse(result, EquipmentOperationFailure::SlotEmpty, equipmentType);
    (*slot)->OwnerId = 0;
    const OwnedItem* item = FindOwnedItem(*playerData, previousOwnerId);
    const int level = ReportedSlotLevel(**slot);
    result = EquipmentMutationResult::Success(item ? *item : std::nullopt, equipmentType, 0, previousOwnerId,
                                              level, level, 0);
    NotifyMutation(result);
    return true;
}

// --- merge ---

bool EquipmentService::TryMerge(PlayerData* playerData, std::span<const int64_t> materialOwnerIds,
                                EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure) || !TryValidatePlayerAndDatabase(playerData, failure))
        return Refuse(result, failure);
    if (materialOwnerIds.size() != kMergeMaterialCount)
        return Refuse(result, EquipmentOperationFailure::InvalidMergeSelection);
    std::vector<const EquipmentItemSaveData*> materials;
    for (auto at = materialOwnerIds.begin(); at != materialOwnerIds.end(); ++at) {
        const int64_t id = *at;
        const bool repeated = std::find(materialOwnerIds.begin(), at, id) != at;
        const OwnedItem* item = id < 1 || repeated ? nullptr : TryFindUniqueOwnedItem(*playerData, id);
        if (item == nullptr) return Refuse(result, EquipmentOperationFailure::InvalidMergeSelection);
        if (IsOwnerEquipped(*playerData, id))
            return Refuse(result, EquipmentOperationFailure::EquippedItemCannotMerge);
        materials.push_back(&**item);
    }
    const EquipmentItemSaveData& first = *materials.front();
    if (!IsValidRarity(first.RarityType)) return Refuse(result, EquipmentOperationFailure::InvalidRarity);
    if (first.RarityType == RarityType::Mythic)
        return Refuse(result, EquipmentOperationFailure::CannotMergeMythic);
    const EquipmentConfigSO* config = equipmentDatabase_->GetEquipment(first.ItemId);
    if (config == nullptr) return Refuse(result, EquipmentOperationFailure::InvalidEquipmentId);
    for (const EquipmentItemSaveData* material : materials) {
        if (material->ItemId != first.ItemId || material->RarityType != first.RarityType)
            return Refuse(result, EquipmentOperationFailure::MismatchedMergeMaterials);
    }
    // Allocated while the materials are still owned, so the new id is never one of theirs.
    const std::optional<int64_t> ownerId = TryAllocateOwnerId(*playerData);
    if (!ownerId) return Refuse(result, EquipmentOperationFailure::OwnerIdExhausted);
    const EquipmentItemSaveData merged =
        NewItem(*ownerId, first.ItemId, static_cast<RarityType>(static_cast<int32_t>(first.RarityType) + 1));
    auto& owned = *playerData->EquipmentOwnedList;
    std::erase_if(owned, [&](const OwnedItem& item) {
        return item && std::find(materialOwnerIds.begin(), materialOwnerIds.end(), item->OwnerId) !=
                           materialOwnerIds.end();
    });
    owned.push_back(merged);
    AdvanceNextOwnerId(*playerData, *ownerId);
    result = EquipmentMutationResult::Success(merged, config->EquipmentType, *ownerId, 0, 0, 0, 0);
    NotifyMutation(result);
    EventManager::Emit("EquipmentMerged");
    return true;
}

bool EquipmentService::MarkInventorySeen(PlayerData* playerData) const {
    if (playerData == nullptr || !playerData->EquipmentOwnedList) return false;
    bool cleared = false;
    for (OwnedItem& item : *playerData->EquipmentOwnedList) {
        if (item && item->IsNew) {
            item->IsNew = false;
            cleared = true;
        }
    }
    return cleared;
}

}  // namespace game
