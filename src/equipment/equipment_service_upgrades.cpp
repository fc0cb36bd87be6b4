// The slot upgrades and the set resolution of EquipmentService.
#include "equipment/equipment_service.h"

#include <cstdint>
#include <limits>

#include "config/equipment_progression_config_so.h"
#include "core/event_manager.h"
#include "equipment/equipment_set_resolver.h"

namespace game {
namespace {

using UpgradeSlot = Nested<EquippedEquipmentSlotSaveData>;
using UpgradeItem = Nested<EquipmentItemSaveData>;

// Reads the whole list instead of stopping at the first match, so a type held by two slots gives
// nullptr just like a type held by none. The list must exist before the call, and the returned
// pointer refers to an element inside it, so it lasts only until that list changes.
const UpgradeSlot* UniqueSlotForUpgrade(const PlayerData& playerData, game::EquipmentType equipmentType) {
    const UpgradeSlot* found = nullptr;
    for (const UpgradeSlot& slot : *playerData.EquippedEquipmentSlotList) {
        if (!slot || slot->EquipmentType != equipmentType) continue;
        if (found != nullptr) return nullptr;
        found = &slot;
    }
    return found;
}

// Same rule for owned items: two items sharing one owner id count as no item, which
// TryGetValidEquippedSlot then reports as ItemNotFound.
const UpgradeItem* UniqueItemForUpgrade(const PlayerData& playerData, int64_t ownerId) {
    const UpgradeItem* found = nullptr;
    for (const UpgradeItem& item : *playerData.EquipmentOwnedList) {
        if (!item || item->OwnerId != ownerId) continue;
        if (found != nullptr) return nullptr;
        found = &item;
    }
    return found;
}

// A missing resource record reads as 0, which would still cover a cost of 0, so the callers also
// test GameResources themselves.
int RubyBalanceOf(const PlayerData& playerData) {
    return playerData.GameResources ? playerData.GameResources->GetResource(ResourceTypes::Ruby) : 0;
}

}  // namespace

// Each check relies on the ones before it: the item is looked up only for a real owner id, and the
// catalogue only for a found item. On success `failure` keeps its old value, so callers set it to
// None first.
const EquipmentService::Slot* EquipmentService::TryGetValidEquippedSlot(
    const PlayerData& playerData, game::EquipmentType equipmentType,
    EquipmentOperationFailure& failure) const {
    const Slot* slot = UniqueSlotForUpgrade(playerData, equipmentType);
    const UpgradeItem* item = nullptr;
    const EquipmentConfigSO* config = nullptr;
    if (slot == nullptr) {
        failure = EquipmentOperationFailure::SlotNotFound;
    } else if ((*slot)->OwnerId < 1) {
        failure = EquipmentOperationFailure::SlotEmpty;
    } else if ((item = UniqueItemForUpgrade(playerData, (*slot)->OwnerId)) == nullptr) {
        failure = EquipmentOperationFailure::ItemNotFound;
    } else if (!IsValidRarity((*item)->RarityType)) {
        failure = EquipmentOperationFailure::InvalidRarity;
    } else if ((config = equipmentDatabase_->GetEquipment((*item)->ItemId)) == nullptr) {
        failure = EquipmentOperationFailure::InvalidEquipmentId;
    } else if (config->EquipmentType != equipmentType) {
        failure = EquipmentOperationFailure::InvalidInventory;
    } else {
        return slot;
    }
    return nullptr;
}

// The lock is tested before the record, so a locked loadout is reported as such whatever the
// record holds. The record must pass its check before it is dereferenced for the slot.
const EquipmentService::Slot* EquipmentService::TryGetUpgradableSlot(
    const PlayerData* playerData, game::EquipmentType equipmentType,
    EquipmentOperationFailure& failure) const {
    failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure) || !TryValidatePlayerAndDatabase(playerData, failure)) return nullptr;
    return TryGetValidEquippedSlot(*playerData, equipmentType, failure);
}

// The returned fields are failure, type, current level, target level and cost. A refusal before
// the level is known to be usable has target 0; later refusals repeat the current level as the
// target, meaning no change. The balance is not looked at here, so an available quote may still be
// unaffordable.
EquipmentUpgradeQuote EquipmentService::GetUpgradeQuote(const PlayerData* playerData,
                                                        game::EquipmentType equipmentType) const {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    const Slot* slot = TryGetUpgradableSlot(playerData, equipmentType, failure);
    if (slot == nullptr) return {failure, equipmentType, 0, 0, 0};
    const int level = (*slot)->Level;
    if (level < 1) return {EquipmentOperationFailure::InvalidInventory, equipmentType, level, 0, 0};
    const EquipmentProgressionConfigSO* progression = progressionConfig_.get();
    if (progression == nullptr || !progression->IsConfigured())
        return {EquipmentOperationFailure::InvalidConfiguration, equipmentType, level, level, 0};
    if (level >= progression->MaxSlotLevel)
        return {EquipmentOperationFailure::UpgradeAtMaxLevel, equipmentType, level, level, 0};
    int cost = 0;
    // The cost is looked up by the level being left: at level 4 the cost for 4 is read and the
    // target is 5.
    if (!progression->TryGetUpgradeCost(level, cost))
        return {EquipmentOperationFailure::UpgradeCostUnavailable, equipmentType, level, level, 0};
    return {EquipmentOperationFailure::None, equipmentType, level, level + 1, cost};
}

bool EquipmentService::CanAffordUpgrade(const PlayerData* playerData,
                                        game::EquipmentType equipmentType) const {
    const EquipmentUpgradeQuote quote = GetUpgradeQuote(playerData, equipmentType);
    // The record is touched only once the quote is available, because GetUpgradeQuote has checked
    // it by then.
    return quote.IsAvailable() && playerData->GameResources && RubyBalanceOf(*playerData) >= quote.RubyCost();
}

// The lock has to be tested on this side of the call, since TryApplyUpgrade does not look at it.
bool EquipmentService::TryUpgrade(PlayerData* playerData, game::EquipmentType equipmentType,
                                  EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure)) return Refuse(result, failure, equipmentType);
    const EquipmentUpgradeQuote quote = GetUpgradeQuote(playerData, equipmentType);
    if (!quote.IsAvailable()) return Refuse(result, quote.Failure(), equipmentType);
    return TryApplyUpgrade(playerData, equipmentType, quote.RubyCost(), quote.TargetLevel(), result);
}

EquipmentQuickUpgradeQuote EquipmentService::GetQuickUpgradeQuote(const PlayerData* playerData,
                                                                  game::EquipmentType equipmentType) const {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    const Slot* slot = TryGetUpgradableSlot(playerData, equipmentType, failure);
    if (slot == nullptr) return {failure, equipmentType, 0, 0, 0};
    const int level = (*slot)->Level;
    if (level <= 0) return {EquipmentOperationFailure::InvalidInventory, equipmentType, level, 0, 0};
    const EquipmentProgressionConfigSO* progression = progressionConfig_.get();
    if (progression == nullptr || !progression->IsConfigured())
        return {EquipmentOperationFailure::InvalidConfiguration, equipmentType, level, level, 0};
    if (level >= progression->MaxSlotLevel)
        return {EquipmentOperationFailure::UpgradeAtMaxLevel, equipmentType, level, level, 0};
    // Unlike the single quote, this one depends on the balance, so a missing resource record
    // already refuses here.
    if (!playerData->GameResources)
        return {EquipmentOperationFailure::InsufficientRuby, equipmentType, level, level, 0};

    const int64_t balance = RubyBalanceOf(*playerData);
    int64_t total = 0;
    int count = 0;
    // With level 3, a balance of 300 and costs of 100, 150 and 200, the total goes 100, 250, then
    // 450 would exceed 300: count ends at 2, target level 5, cost 250. A missing cost discards the
    // levels already counted, but only if the loop reaches it before the Ruby runs out.
    while (level + count < progression->MaxSlotLevel) {
        int cost = 0;
        if (!progression->TryGetUpgradeCost(level + count, cost))
            return {EquipmentOperationFailure::UpgradeCostUnavailable, equipmentType, level, level, 0};
        // The sum is 64-bit, so adding a cost cannot overflow before it is compared, and the upper
        // limit keeps the later cast to int exact.
        if (total + cost > balance || total + cost > std::numeric_limits<int32_t>::max()) break;
        total += cost;
        ++count;
    }
    // Zero levels means that even the first step costs more than the balance.
    if (count == 0) return {EquipmentOperationFailure::InsufficientRuby, equipmentType, level, level, 0};
    return {EquipmentOperationFailure::None, equipmentType, level, level + count, static_cast<int>(total)};
}

// The whole run is paid as one sum and written as one level change, so listeners get a single
// mutation however many levels it covers.
bool EquipmentService::TryQuickUpgrade(PlayerData* playerData, game::EquipmentType equipmentType,
                                       EquipmentMutationResult& result) {
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!CanMutateLoadout(failure)) return Refuse(result, failure, equipmentType);
    const EquipmentQuickUpgradeQuote quote = GetQuickUpgradeQuote(playerData, equipmentType);
    if (!quote.CanUpgrade()) return Refuse(result, quote.Failure(), equipmentType);
    return TryApplyUpgrade(playerData, equipmentType, quote.TotalRubyCost(), quote.TargetLevel(), result);
}

bool EquipmentService::TryApplyUpgrade(PlayerData* playerData, game::EquipmentType equipmentType,
                                       int rubyCost, int targetLevel, EquipmentMutationResult& result) {
    // A single upgrade the player cannot pay for is refused here, as its quote ignores the
    // balance.
    if (playerData == nullptr || !playerData->GameResources || RubyBalanceOf(*playerData) < rubyCost)
        return Refuse(result, EquipmentOperationFailure::InsufficientRuby, equipmentType);
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // Must come before the spending, so that a bad slot or item costs the player nothing.
    if (TryGetValidEquippedSlot(*playerData, equipmentType, failure) == nullptr)
        return Refuse(result, failure, equipmentType);
    // Last step that can refuse; after it the Ruby is gone and the level has to be written.
    if (!playerData->GameResources->TrySpendResource(ResourceTypes::Ruby, rubyCost))
        return Refuse(result, EquipmentOperationFailure::InsufficientRuby, equipmentType);
    // Dereferenced without a test because the check above has just found exactly one slot of this
    // type.
    Slot* slot = TryGetSlot(*playerData, equipmentType);
    const int previousLevel = (*slot)->Level;
    (*slot)->Level = targetLevel;
    result = EquipmentMutationResult::Success(std::nullopt, equipmentType, 0, 0, previousLevel, targetLevel,
                                              rubyCost);
    // Called with the Ruby spent and the level written, so handlers that read the record see the
    // new state.
    NotifyMutation(result);
    EventManager::Emit("EquipmentUpgraded");
    return true;
}

std::shared_ptr<const EquipmentSetResolution> EquipmentService::ResolveSets(
    const PlayerData* playerData) const {
    return EquipmentSetResolver::Resolve(playerData, equipmentDatabase_.get(), setConfig_.get());
}

}  // namespace game
