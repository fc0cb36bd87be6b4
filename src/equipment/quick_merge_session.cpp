/*
 * Finds three matching unworn items in the save and merges them, one triple per step.
 * GroupMergeable counts the candidates per item id and rarity, FindNextTriple picks the owner ids,
 * and TryMergeNext passes them to the equipment service, commits the result and remembers the
 * product's id. That set of ids is the session's only state; the inventory is read from the save
 * again at each step, so every search sees the merges committed before it.
 */
#include "equipment/quick_merge_session.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"

namespace game {
namespace {

// Items of one catalogue id and rarity.
using MergeKey = std::pair<int32_t, RarityType>;
using MergeTriple = std::array<int64_t, QuickMergeSession::RequiredMaterialCount>;

const PlayerData* QuickMergeSave() {
    return DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
}

// Dereferences the equipped slot list unchecked, so callers must first make sure it is present;
// GroupMergeable does. Mythic items are never material.
bool IsQuickMergeable(const PlayerData& playerData, const Nested<EquipmentItemSaveData>& item,
                      const std::set<int64_t>& excluded) {
    if (!item || item->RarityType == RarityType::Mythic || excluded.contains(item->OwnerId)) return false;
    return std::ranges::none_of(*playerData.EquippedEquipmentSlotList,
                                [&item](const auto& slot) { return slot && slot->OwnerId == item->OwnerId; });
}

// Mergeable counts per key, the keys in the order of their first mergeable copy.
std::vector<std::pair<MergeKey, int>> GroupMergeable(const PlayerData* playerData,
                                                     const std::set<int64_t>& excluded) {
    std::vector<std::pair<MergeKey, int>> groups;
    if (playerData == nullptr || !playerData->EquipmentOwnedList || !playerData->EquippedEquipmentSlotList)
        return groups;
    for (const auto& item : *playerData->EquipmentOwnedList) {
        if (!IsQuickMergeable(*playerData, item, excluded)) continue;
        const MergeKey key{item->ItemId, item->RarityType};
        // A linear search over a vector keeps the keys in inventory order, which decides the kind
        // merged first; a sorted map would lose that order.
        auto found = std::ranges::find(groups, key, &std::pair<MergeKey, int>::first);
        if (found == groups.end()) {
            groups.emplace_back(key, 1);
        } else {
            ++found->second;
        }
    }
    return groups;
}

int CountMerges(const std::set<int64_t>& excluded) {
    int merges = 0;
    // Integer division leaves incomplete triples out: seven copies of one key count as two merges.
    for (const auto& [key, count] : GroupMergeable(QuickMergeSave(), excluded))
        merges += count / QuickMergeSession::RequiredMaterialCount;
    return merges;
}

std::optional<MergeTriple> FindNextTriple(const PlayerData* playerData, const std::set<int64_t>& excluded) {
    const auto groups = GroupMergeable(playerData, excluded);
    // Takes the earliest key that has enough copies, not the earliest key. For an inventory A, B,
    // B, A, B, key A has two copies and is passed over, and the triple is the three B items.
    const auto first = std::ranges::find_if(
        groups, [](const auto& group) { return group.second >= QuickMergeSession::RequiredMaterialCount; });
    // Missing data gives no groups and returns here, so the loop below can dereference the record
    // and its list.
    if (first == groups.end()) return std::nullopt;
    MergeTriple triple{};
    size_t taken = 0;
    for (const auto& item : *playerData->EquipmentOwnedList) {
        if (!IsQuickMergeable(*playerData, item, excluded) ||
            MergeKey{item->ItemId, item->RarityType} != first->first)
            continue;
        triple[taken++] = item->OwnerId;
        if (taken == triple.size()) return triple;
    }
    return std::nullopt;
}

std::string MergedDisplayName(const EquipmentService& service, int32_t itemId) {
    const EquipmentConfigSO* config =
        service.EquipmentDatabase() ? service.EquipmentDatabase()->GetEquipment(itemId) : nullptr;
    return config != nullptr ? config->DisplayName : std::string();
}

}  // namespace

int QuickMergeSession::CountAvailableMerges() {
    // With nothing excluded, items made by earlier merges count as material too.
    return CountMerges({});
}

int QuickMergeSession::Remaining() const {
    // Products are left out, so nine equal copies start at three merges and the three products are
    // not counted as a fourth.
    return CountMerges(mergedOwnerIds_);
}

bool QuickMergeSession::TryMergeNext(std::optional<EquipmentItemSaveData>& mergedItem,
                                     EquipmentOperationFailure& failure) {
    mergedItem.reset();
    failure = EquipmentOperationFailure::None;
    // Tested before the search, so a run reports the lock even when no triple exists.
    if (EquipmentRunState::IsLocked()) {
        failure = EquipmentOperationFailure::EquipmentLockedDuringRun;
        return false;
    }
    const std::optional<MergeTriple> triple = FindNextTriple(QuickMergeSave(), mergedOwnerIds_);
    // The failure stays None here, which lets the caller tell "nothing left" from a refusal.
    if (!triple) return false;
    EquipmentService service = EquipmentMutationDispatcher::CreateService();
    EquipmentMutationResult result;
    // A triple can only come from a present record, so the dereference needs no test of its own.
    if (!service.TryMerge(&*DataManager::PlayerData, *triple, result)) {
        failure = result.Failure();
        return false;
    }
    EquipmentMutationDispatcher::Commit(result);
    // Keeps the product out of the next search, even if it matches other items.
    mergedOwnerIds_.insert(result.OwnerId());
    mergedItem = result.Item();
    // Reported last, so a refused merge never reaches the tracker.
    if (MergeTracker)
        MergeTracker(result.Item() ? MergedDisplayName(service, result.Item()->ItemId) : std::string());
    return true;
}

EquipmentOperationFailure QuickMergeSession::MergeAll() {
    std::optional<EquipmentItemSaveData> merged;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // Each pass overwrites the merged item; just the final failure is handed back.
    while (TryMergeNext(merged, failure)) {
    }
    return failure;
}

}  // namespace game
