/*
 * Brings the pet part of a loaded player record into a consistent shape, editing it in place. The
 * steps depend on their order: containers are created first because later steps dereference them,
 * pet records are then reduced to one per id, the older owned list is folded in, and equipped
 * slots are checked last against the resulting ownership. An index from pet id to record passes
 * between those last three steps; its pointers lead into the pet list, so it must be rebuilt
 * whenever that list grows.
 */
#include "pets/pet_state_repair.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "data/records/player_data.h"
#include "pets/pet_system.h"

namespace game {
namespace {

using PetRecordsById = std::map<int32_t, PetProgressData*>;

// Members already present are left alone; absent ones start empty, so the later steps can
// dereference them without checks of their own.
void CreateMissingPetMembers(PlayerData& record) {
    if (!record.PetData) record.PetData.emplace();
    if (!record.GameResources) record.GameResources.emplace();
    PetSaveData& state = *record.PetData;
    if (!state.Pets) state.Pets.emplace();
    if (!state.OfferClaims) state.OfferClaims.emplace();
    if (!state.CompletedOperations) state.CompletedOperations.emplace();
}

// Keeps the leading ids, cuts the surplus and pads with 0, the mark of an empty slot: with three
// slots, {7, 8} becomes {7, 8, 0} and {1, 2, 3, 4} becomes {1, 2, 3}.
void ResizeEquippedToSlots(PetSaveData& state) {
    if (state.EquippedPetIds && state.EquippedPetIds->size() == PetSystem::kSlotCount) return;
    std::vector<int32_t> slots(PetSystem::kSlotCount, 0);
    if (state.EquippedPetIds) {
        const size_t kept = std::min(slots.size(), state.EquippedPetIds->size());
        std::copy_n(state.EquippedPetIds->begin(), kept, slots.begin());
    }
    state.EquippedPetIds = std::move(slots);
}

void RepairOfferClaims(std::vector<Nested<PetOfferClaimData>>& claims) {
    // Runs from the back so that an erase shifts only elements already visited.
    for (size_t i = claims.size(); i-- > 0;) {
        if (!claims[i] || claims[i]->OfferId < 1) {
            claims.erase(claims.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        claims[i]->Count = std::max(0, claims[i]->Count);
    }
}

// An empty id counts as blank too, since all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values.
bool IsBlankOperation(const Text& id) {
    return !id || std::all_of(id->begin(), id->end(), [](unsigned char c) { return std::isspace(c); });
}

void RepairCompletedOperations(std::vector<Text>& operations) {
    std::erase_if(operations, IsBlankOperation);
    if (operations.size() <= PetStateRepair::kCompletedOperationLimit) return;
    // Cuts from the front and keeps the tail: of 300 ids the first 44 go.
    operations.erase(operations.begin(), operations.end() - static_cast<std::ptrdiff_t>(
                                                                PetStateRepair::kCompletedOperationLimit));
}

// Folds an earlier duplicate into the record that stands later in the list.
void MergeDuplicatePet(PetProgressData& survivor, const PetProgressData& duplicate) {
    // Summed in 64 bits, as two large int32 counts could overflow before the cap is applied.
    const int64_t shards = static_cast<int64_t>(survivor.Shards) + duplicate.Shards;
    survivor.Shards = static_cast<int32_t>(std::min<int64_t>(shards, std::numeric_limits<int32_t>::max()));
    survivor.Owned = survivor.Owned || duplicate.Owned;
    survivor.IsNew = survivor.IsNew || duplicate.IsNew;
    survivor.Level = std::max(survivor.Level, duplicate.Level);
}

// Needs a list without empty entries, as each one is dereferenced. The pointers hold until the
// vector reallocates or erases.
PetRecordsById IndexPetRecords(std::vector<Nested<PetProgressData>>& pets) {
    PetRecordsById byId;
    for (Nested<PetProgressData>& pet : pets) byId[pet->PetId] = &*pet;
    return byId;
}

// Walks the list back to front, so the survivor of a duplicate is the last record of its id.
PetRecordsById RepairPetRecords(std::vector<Nested<PetProgressData>>& pets) {
    std::map<int32_t, size_t> survivorAt;
    // Records are marked here and erased after the walk; erasing at once would shift the positions
    // kept in survivorAt.
    std::vector<bool> dropped(pets.size(), false);
    for (size_t i = pets.size(); i-- > 0;) {
        Nested<PetProgressData>& pet = pets[i];
        if (!pet || pet->PetId < 1) {
            dropped[i] = true;
            continue;
        }
        pet->Level = std::clamp(pet->Level, 1, PetStateRepair::kLevelCeiling);
        pet->Shards = std::max(0, pet->Shards);
        // The insert fails when a later record already holds the id, and found then leads to that
        // survivor. Both records are clamped by now, so the merge adds no negative shards: pet 5
        // with 10 shards at index 0 and 20 at index 3 ends as the record from index 3 with 30.
        auto [found, isFirst] = survivorAt.emplace(pet->PetId, i);
        if (isFirst) continue;
        MergeDuplicatePet(*pets[found->second], *pet);
        dropped[i] = true;
    }
    size_t index = 0;
    std::erase_if(pets, [&](const Nested<PetProgressData>&) { return dropped[index++]; });
    return IndexPetRecords(pets);
}

void MigrateLegacyOwnedPets(PlayerData& record, PetRecordsById& byId) {
    PetSaveData& state = *record.PetData;
    if (state.LegacyMigrated) return;
    if (record.PlayerUpgradeStats && record.PlayerUpgradeStats->PetOwnedList) {
        for (int32_t id : *record.PlayerUpgradeStats->PetOwnedList) {
            if (id < 1) continue;
            auto found = byId.find(id);
            if (found != byId.end()) {
                found->second->Owned = true;
                continue;
            }
            state.Pets->push_back(PetProgressData{.PetId = id, .Owned = true});
            // The append may have moved the records, which would leave the old pointers dangling.
            // The new index also lets a repeated id in the legacy list find its record instead of
            // adding a second.
            byId = IndexPetRecords(*state.Pets);
        }
    }
    state.LegacyMigrated = true;
}

void EmptySlotsWithoutOwnedPet(PetSaveData& state, const PetRecordsById& byId) {
    std::set<int32_t> seen;
    for (int32_t& id : *state.EquippedPetIds) {
        auto found = byId.find(id);
        const bool owned = id >= 1 && found != byId.end() && found->second->Owned;
        // An id enters the set only when owned, and its first slot keeps it: {4, 4, 9} with pet 9
        // not owned becomes {4, 0, 0}.
        if (!owned || !seen.insert(id).second) id = 0;
    }
}

}  // namespace

void PetStateRepair::Repair(PlayerData& record) {
    CreateMissingPetMembers(record);
    PetSaveData& state = *record.PetData;
    ResizeEquippedToSlots(state);
    state.TotalSummonXp = std::max<int64_t>(0, state.TotalSummonXp);
    state.AdsUsed = std::max(0, state.AdsUsed);
    RepairOfferClaims(*state.OfferClaims);
    RepairCompletedOperations(*state.CompletedOperations);
    PetRecordsById byId = RepairPetRecords(*state.Pets);
    MigrateLegacyOwnedPets(record, byId);
    // Comes after the migration so that a pet known only from the legacy list keeps its slot.
    EmptySlotsWithoutOwnedPet(state, byId);
}

}  // namespace game
