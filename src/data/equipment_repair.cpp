/*
 * Repairs the equipment part of a save: owned items, equipped slots and the counter for new owner
 * ids. The steps run in that order because each relies on the one before: slots are matched
 * against items whose ids are already unique, and the counter is set from the final list. All of
 * them report through one shared changed flag, which only ever goes to true and decides whether a
 * save is started. An owner id ties a slot to an item; 0 in a slot means that nothing is equipped.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"

namespace game {
namespace {

using OwnedList = std::vector<Nested<EquipmentItemSaveData>>;
using SlotList = std::vector<Nested<EquippedEquipmentSlotSaveData>>;

// Accepted type values run from 0 to 5. A slot with a value outside this range is dropped, so a
// type added to the enumeration needs a higher count here.
constexpr int kEquipmentTypeCount = 6;

bool IsKnownEquipmentType(EquipmentType type) {
    auto value = static_cast<int32_t>(type);
    return value >= 0 && value < kEquipmentTypeCount;
}

bool IsKnownRarity(RarityType rarity) {
    auto value = static_cast<int32_t>(rarity);
    return value >= static_cast<int32_t>(RarityType::Common) &&
           value <= static_cast<int32_t>(RarityType::Mythic);
}

// An item the catalogue does not know is kept (a newer build or a later catalogue may know it); only an
// absent element or a rarity outside the enumeration is beyond repair.
bool IsRepairableEquipmentItem(const Nested<EquipmentItemSaveData>& item) {
    return item && IsKnownRarity(item->RarityType);
}

// Where the search for a free owner id starts: above every id in use and the stored counter, so that ids
// of items merged away are never handed out again.
int64_t FirstOwnerIdToSearch(const std::set<int64_t>& taken, int64_t nextOwnerId) {
    const int64_t floor = std::max<int64_t>(1, nextOwnerId);
    if (taken.empty()) return floor;
    const int64_t highest = *taken.rbegin();
    // With ids 3 and 7 in use, a counter of 5 gives 8 and a counter of 20 gives 20. The check for
    // the largest int64 value avoids overflow in highest + 1.
    return highest < floor || highest == std::numeric_limits<int64_t>::max() ? floor : highest + 1;
}

// Works in two passes, so that every id already in use is known before a new one is given out.
// With owner ids 5, 5, 0 and a counter of 4, the search starts at 6 and the items end up with 5, 6
// and 7.
OwnedList NormalizeEquipmentOwnedItems(game::PlayerData& record, bool& changed) {
    const OwnedList& owned = *record.EquipmentOwnedList;
    OwnedList kept;
    std::set<int64_t> taken;
    for (const auto& item : owned) {
        if (!IsRepairableEquipmentItem(item)) {
            changed = true;
            continue;
        }
        kept.push_back(item);
        if (kept.back()->AcquiredAtUnixMs < 0) {
            kept.back()->AcquiredAtUnixMs = 0;
            changed = true;
        }
        if (item->OwnerId > 0) taken.insert(item->OwnerId);
    }
    OwnedList result;
    std::set<int64_t> seen;
    std::set<int64_t> reserved = taken;
    int64_t searchFrom = FirstOwnerIdToSearch(taken, record.NextEquipmentOwnerId);
    for (auto& item : kept) {
        // The first item with an id keeps it; a later duplicate fails the insert and gets a new
        // one. Slots that refer to the id therefore stay with the first item.
        if (item->OwnerId >= 1 && seen.insert(item->OwnerId).second) {
            result.push_back(std::move(item));
            continue;
        }
        const int64_t id = DataManager::FindNextAvailableEquipmentOwnerId(&reserved, searchFrom);
        changed = true;
        // 0 means that no higher id is free, and the item is then left out of the result.
        if (id == 0) continue;
        item->OwnerId = id;
        reserved.insert(id);
        searchFrom = id;
        result.push_back(std::move(item));
    }
    if (result.size() != owned.size()) changed = true;
    return result;
}

SlotList NormalizeEquippedEquipmentSlots(const SlotList& slots, const OwnedList& owned,
                                         const EquipmentDatabaseSO* db, bool& changed) {
    std::map<int64_t, const EquipmentItemSaveData*> byOwner;
    // The map points into the owned list, which must not change while the slots are being matched.
    for (const auto& item : owned) byOwner[item->OwnerId] = &*item;
    std::map<int32_t, std::vector<const EquippedEquipmentSlotSaveData*>> byType;
    for (const auto& slot : slots) {
        if (!slot || !IsKnownEquipmentType(slot->EquipmentType)) {
            changed = true;
            continue;
        }
        byType[static_cast<int32_t>(slot->EquipmentType)].push_back(&*slot);
    }
    std::set<int64_t> usedOwners;
    SlotList result;
    // Builds exactly one slot per type, in type order. A type with no saved slot gets owner 0 and
    // level 1.
    for (int32_t value = 0; value < kEquipmentTypeCount; ++value) {
        auto type = static_cast<EquipmentType>(value);
        EquippedEquipmentSlotSaveData built;
        built.EquipmentType = type;
        built.OwnerId = 0;
        built.Level = 1;
        for (const EquippedEquipmentSlotSaveData* slot : byType[value]) {
            int32_t level = std::max(1, slot->Level);
            if (level != slot->Level) changed = true;
            // Slots of the same type merge into one with the highest level, even if the owner
            // comes from another: level 5 without an owner and level 3 with owner 8 give level 5
            // with owner 8.
            built.Level = std::max(built.Level, level);
            if (built.OwnerId != 0 || slot->OwnerId == 0) continue;
            auto item = byOwner.find(slot->OwnerId);
            bool fits = item != byOwner.end();
            // Without a catalogue, being owned is enough. With one, an item it does not know loses
            // its slot but stays in the owned list.
            if (fits && db) {
                const EquipmentConfigSO* config = db->GetEquipment(item->second->ItemId);
                fits = config && config->EquipmentType == type;
            }
            // The insert also keeps one item from filling two slots.
            if (fits && usedOwners.insert(slot->OwnerId).second) {
                built.OwnerId = slot->OwnerId;
            } else {
                changed = true;
            }
        }
        result.push_back(built);
    }
    // Catches differences not flagged above, such as added, merged or reordered slots.
    if (!DataManager::AreEquivalentEquipmentSlots(slots, result)) changed = true;
    return result;
}

// Moves the counter past the highest id in use and never lowers a valid one: with 12 as the
// highest id, 9 becomes 13 while 40 stays. Items are read without a null check, so the owned list
// must be normalised first.
void NormalizeNextEquipmentOwnerId(game::PlayerData& record, bool& changed) {
    std::set<int64_t> taken;
    int64_t max = 0;
    for (const auto& item : *record.EquipmentOwnedList) {
        if (item->OwnerId > 0) {
            taken.insert(item->OwnerId);
            max = std::max(max, item->OwnerId);
        }
    }
    int64_t floor = std::max<int64_t>(1, record.NextEquipmentOwnerId);
    int64_t start = max < floor || max == std::numeric_limits<int64_t>::max() ? floor : max + 1;
    int64_t next = DataManager::FindNextAvailableEquipmentOwnerId(&taken, start);
    if (next >= 1 && next != record.NextEquipmentOwnerId) {
        record.NextEquipmentOwnerId = next;
        changed = true;
    }
}

}  // namespace

// Gives null when there is no catalogue or it is empty. The caller does not own the returned
// pointer.
EquipmentDatabaseSO* DataManager::ResolveEquipmentDatabase() {
    auto holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase || holder->EquipmentDatabase->equipmentConfigs.empty())
        return nullptr;
    holder->EquipmentDatabase->Initialize();
    return holder->EquipmentDatabase.get();
}

// Returns 0 when every id from the start up to the largest int64 value is taken; valid ids begin
// at 1.
int64_t DataManager::FindNextAvailableEquipmentOwnerId(const std::set<int64_t>* taken, int64_t start) {
    int64_t candidate = std::max<int64_t>(1, start);
    if (!taken) return candidate;
    // Upwards only: wrapping to 1 would hand out the ids of items merged away.
    while (taken->contains(candidate)) {
        if (candidate == std::numeric_limits<int64_t>::max()) return 0;
        ++candidate;
    }
    return candidate;
}

bool DataManager::AreEquivalentEquipmentSlots(const List<Nested<EquippedEquipmentSlotSaveData>>& a,
                                              const List<Nested<EquippedEquipmentSlotSaveData>>& b) {
    // Two absent lists, or two absent elements, do not count as equivalent.
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
        const auto& x = (*a)[i];
        const auto& y = (*b)[i];
        if (!x || !y || x->EquipmentType != y->EquipmentType || x->OwnerId != y->OwnerId ||
            x->Level != y->Level)
            return false;
    }
    return true;
}

bool DataManager::NormalizeEquipmentSaveData() {
    return PlayerData && NormalizeEquipmentSaveData(*PlayerData);
}

bool DataManager::NormalizeEquipmentSaveData(game::PlayerData& record) {
    bool changed = false;
    auto ensure = [&](auto& list) {
        if (!list) {
            list.emplace();
            changed = true;
        }
    };
    ensure(record.EquipmentOwnedList);
    ensure(record.EquippedEquipmentSlotList);
    ensure(record.ChestAdQuotaList);
    const EquipmentDatabaseSO* db = ResolveEquipmentDatabase();
    record.EquipmentOwnedList = NormalizeEquipmentOwnedItems(record, changed);
    record.EquippedEquipmentSlotList = NormalizeEquippedEquipmentSlots(
        *record.EquippedEquipmentSlotList, *record.EquipmentOwnedList, db, changed);
    NormalizeNextEquipmentOwnerId(record, changed);
    return changed;
}

// An earlier pass may have run without a catalogue and so skipped the check of item types against
// slots; running it again after loading makes that check possible.
bool DataManager::RepairEquipmentSaveDataAfterConfigLoad(bool saveIfChanged) {
    bool changed = NormalizeEquipmentSaveData();
    if (changed && saveIfChanged) SavePlayerData().Forget();
    return changed;
}

bool DataManager::MarkEquipmentItemsSeen(bool saveIfChanged) {
    if (!PlayerData || !PlayerData->EquipmentOwnedList) return false;
    bool changed = false;
    for (auto& item : *PlayerData->EquipmentOwnedList) {
        if (item && item->IsNew) {
            item->IsNew = false;
            changed = true;
        }
    }
    if (changed && saveIfChanged) SavePlayerData().Forget();
    return changed;
}

}  // namespace game
