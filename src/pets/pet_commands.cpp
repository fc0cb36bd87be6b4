/*
 * Carries out the pet commands, from unlocking and upgrading to equipping, grants and food claims.
 * The Async methods pass a function to MutateAsync, which hands it a PetTransaction; the function
 * checks its conditions against the save state and the catalogue, then changes pets and balances
 * and returns the result. Refusals come before the first charge, so a refused command has spent
 * nothing. The affordability queries near the end apply the same cost rules without starting a
 * transaction.
 */
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/tasks/frame_waits.h"
#include "events/carnival/carnival_runtime.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "pets/pet_system_links.h"
#include "pets/pet_transaction.h"

namespace game {
namespace {

// Held in 64 bits so that a balance plus a gain can be compared with it without overflowing.
constexpr int64_t kLargestPetBalance = std::numeric_limits<int32_t>::max();

PetCommandResult PetCommandSuccess() {
    return PetCommandResult{};
}

PetCommandResult UnlockPet(PetTransaction& tx, int32_t id) {
    const PetDefinitionSO* pet = nullptr;
    std::string error;
    if (!tx.Database().TryValidatePet(id, pet, error)) return PetSystem::ConfigurationFailure(error);
    PetProgressData& record = PetSystem::GetOrCreate(id);
    // Unlocking an owned pet succeeds without a charge, so a repeated command costs nothing.
    if (record.Owned) return PetCommandSuccess();
    if (record.Shards < tx.Database().UnlockShards)
        return PetCommandResult::Fail(PetFailure::InsufficientResources);
    record.Owned = true;
    record.IsNew = true;
    record.Level = 1;
    // Shards beyond the price stay with the pet and count toward its upgrades: 30 with a price of
    // 20 leave 10.
    record.Shards -= tx.Database().UnlockShards;
    return PetCommandSuccess();
}

PetCommandResult UpgradePet(PetTransaction& tx, int32_t id) {
    const PetDefinitionSO* pet = nullptr;
    std::string error;
    if (!tx.Database().TryValidatePet(id, pet, error)) return PetSystem::ConfigurationFailure(error);
    PetProgressData* record = PetSystem::Find(id);
    if (record == nullptr || !record->Owned) return PetCommandResult::Fail(PetFailure::Locked);
    if (record->Level >= tx.Database().MaxPetLevel) return PetCommandResult::Fail(PetFailure::MaximumLevel);
    // Both costs are read at the level before the upgrade: going from 4 to 5 costs what level 4
    // asks.
    const int food = PetRules::FoodCost(record->Level, &tx.Database());
    const int shards = PetRules::ShardCost(record->Level, &tx.Database());
    // A cost below 1 is treated as a broken catalogue, because paying it would make the upgrade
    // free or even add to the balance.
    if (food < 1 || shards < 1) {
        return PetSystem::ConfigurationFailure(
            fmt::format("Pet {}: invalid upgrade costs at level {}.", id, record->Level));
    }
    if (tx.Balance(ResourceTypes::Food) < food || record->Shards < shards)
        return PetCommandResult::Fail(PetFailure::InsufficientResources);
    tx.ChangeBalance(ResourceTypes::Food, -food);
    record->Shards -= shards;
    record->Level += 1;
    return PetCommandSuccess();
}

// Equips a pet into the given slot, or with -1 into the first open empty one. A pet already in the
// chosen slot is replaced, not swapped: with slots {5, 0, 7}, putting 5 into slot 2 gives {0, 0,
// 5}.
PetCommandResult EquipPet(PetTransaction& tx, int32_t id, int slotIndex) {
    if (slotIndex < -1 || slotIndex >= PetSystem::kSlotCount)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    const PetDefinitionSO* pet = nullptr;
    std::string error;
    if (!tx.Database().TryValidatePetActor(id, pet, error)) return PetSystem::ConfigurationFailure(error);
    const PetProgressData* record = PetSystem::Find(id);
    if (record == nullptr || !record->Owned) return PetCommandResult::Fail(PetFailure::Locked);
    const int current = PetSystem::EquippedSlot(id);
    int target = slotIndex;
    if (target == -1) {
        // With -1, a pet that is already equipped stays where it is.
        if (current >= 0) return PetCommandSuccess();
        for (int slot = 0; slot < PetSystem::kSlotCount && target == -1; ++slot) {
            if (PetSystem::IsSlotOpen(slot) && PetSystem::EquippedId(slot) == 0) target = slot;
        }
        if (target == -1) return PetCommandResult::Fail(PetFailure::FullSlots);
    }
    if (!PetSystem::IsSlotOpen(target)) return PetCommandResult::Fail(PetFailure::Locked);
    std::vector<int32_t>& slots = *tx.State().EquippedPetIds;
    // Empties the pet's old slot and any closed slot that still names it. Otherwise the id could
    // count in two slots once the closed one opens, and PetBonusResolver drops every bonus on a
    // duplicate.
    for (int slot = 0; slot < PetSystem::kSlotCount; ++slot) {
        if (slot == current || (slots[static_cast<size_t>(slot)] == id && !PetSystem::IsSlotOpen(slot)))
            slots[static_cast<size_t>(slot)] = 0;
    }
    slots[static_cast<size_t>(target)] = id;
    return PetCommandSuccess();
}

// Adds food, shards or both. The checks all stand before the changes, so a refused grant adds
// neither. With shards 0 the pet id is not checked against the catalogue, which lets a grant of
// food alone name no real pet.
PetCommandResult GrantToPet(PetTransaction& tx, int32_t food, int32_t petId, int32_t shards) {
    if (food < 0 || shards < 0) return PetCommandResult::Fail(PetFailure::InvalidRequest);
    if (shards != 0 && tx.Database().GetPet(petId) == nullptr)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    // A grant past the limit is refused and not cut down: 2147483600 food plus 100 changes
    // nothing.
    if (static_cast<int64_t>(tx.Balance(ResourceTypes::Food)) + food > kLargestPetBalance)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    const PetProgressData* record = PetSystem::Find(petId);
    if (shards > 0 && static_cast<int64_t>(record ? record->Shards : 0) + shards > kLargestPetBalance)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    tx.ChangeBalance(ResourceTypes::Food, food);
    if (shards > 0) PetSystem::GetOrCreate(petId).Shards += shards;
    return PetCommandSuccess();
}

// callerId: the caller handed an operation id (an ad reward's callback always does).
PetCommandResult ClaimFoodOffer(PetTransaction& tx, int32_t offerId, bool callerId) {
    const PetFoodOffer* offer = nullptr;
    std::string error;
    if (!tx.Database().TryValidateFoodOffer(offerId, offer, error))
        return PetSystem::ConfigurationFailure(error);
    if (offer->Payment == PetOfferPayment::RewardedAd && !callerId) {
        return PetCommandResult::Fail(PetFailure::InvalidRequest,
                                      "Pet Ads Food claim requires a reward callback operation ID.");
    }
    const std::string key = PetRules::PeriodKey(offer->Period, TimeService::LocalNow());
    PetOfferClaimData* claim = nullptr;
    for (Nested<PetOfferClaimData>& entry : *tx.State().OfferClaims) {
        if (entry && entry->OfferId == offerId) {
            claim = &*entry;
            break;
        }
    }
    // A count from another period is worth 0. With a daily limit of 2, two claims under
    // yesterday's key leave both open today, and the first of them writes the new key with count
    // 1.
    const int32_t claimed = claim != nullptr && claim->PeriodKey == key ? claim->Count : 0;
    const int32_t amount = PetSystem::GetFoodReward(offer);
    if (claimed >= offer->Limit ||
        static_cast<int64_t>(tx.Balance(ResourceTypes::Food)) + amount > kLargestPetBalance)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    if (offer->Payment == PetOfferPayment::Gem) {
        if (tx.Balance(ResourceTypes::Gem) < offer->GemCost)
            return PetCommandResult::Fail(PetFailure::InsufficientResources);
        tx.ChangeBalance(ResourceTypes::Gem, -offer->GemCost);
        tx.ReportAfterSave(CarnivalTaskType::SpendGems, offer->GemCost);
    }
    tx.ChangeBalance(ResourceTypes::Food, amount);
    if (claim == nullptr) {
        tx.State().OfferClaims->push_back(
            PetOfferClaimData{.OfferId = offerId, .PeriodKey = key, .Count = 0});
        // Adding an entry can move the others in memory, so the pointer is taken from the list
        // only afterwards.
        claim = &*tx.State().OfferClaims->back();
    }
    claim->PeriodKey = key;
    claim->Count = claimed + 1;
    PetCommandResult result;
    result.FoodGranted = amount;
    return result;
}

// Mirrors the conditions of UpgradePet on a record, so a change to them has to be made in both.
// UpgradePet also validates the pet in the catalogue, which this leaves out.
bool CanPayUpgrade(const PetDatabaseSO& database, const PetProgressData& record, int food) {
    if (!record.Owned || record.Level >= database.MaxPetLevel) return false;
    const int foodCost = PetRules::FoodCost(record.Level, &database);
    const int shardCost = PetRules::ShardCost(record.Level, &database);
    return foodCost >= 1 && shardCost >= 1 && food >= foodCost && record.Shards >= shardCost;
}

}  // namespace

engine::Task<PetCommandResult> PetSystem::UnlockAsync(int32_t id) {
    co_return co_await MutateAsync([id](PetTransaction& tx) { return UnlockPet(tx, id); }, std::nullopt, true,
                                   false);
}

engine::Task<PetCommandResult> PetSystem::UpgradeCoreAsync(int32_t id) {
    co_return co_await MutateAsync([id](PetTransaction& tx) { return UpgradePet(tx, id); }, std::nullopt,
                                   true, false);
}

engine::Task<PetCommandResult> PetSystem::UpgradeAsync(int32_t id) {
    PetCommandResult result = co_await UpgradeCoreAsync(id);
    // Reported here and not in UpgradeCoreAsync, so a caller of the core method gets the upgrade
    // without the carnival progress.
    if (result.Success()) CarnivalRuntime::Report(CarnivalTaskType::UpgradePet, 1);
    co_return result;
}

engine::Task<PetCommandResult> PetSystem::EquipAsync(int32_t id, int slotIndex) {
    co_return co_await MutateAsync(
        [id, slotIndex](PetTransaction& tx) { return EquipPet(tx, id, slotIndex); }, std::nullopt, true,
        false);
}

engine::Task<PetCommandResult> PetSystem::UnequipAsync(int index) {
    co_return co_await MutateAsync(
        [index](PetTransaction& tx) {
            // Refuses a closed slot; emptying an open slot that is already empty succeeds.
            if (!IsSlotOpen(index)) return PetCommandResult::Fail(PetFailure::Locked);
            (*tx.State().EquippedPetIds)[static_cast<size_t>(index)] = 0;
            return PetCommandSuccess();
        },
        std::nullopt, true, false);
}

engine::Task<PetCommandResult> PetSystem::MarkSeenAsync() {
    // The record is noted before the wait. If another one is loaded meanwhile, the command ends in
    // InvalidRequest and the new record's flags stay as they are.
    const RecordIdentity owner = DataManager::CurrentRecordIdentity();
    while (IsMutating && DataManager::CurrentRecordIdentity() == owner) co_await engine::NextFrame();
    if (DataManager::CurrentRecordIdentity() != owner)
        co_return PetCommandResult::Fail(PetFailure::InvalidRequest);
    co_return co_await MutateAsync(
        [](PetTransaction& tx) {
            for (Nested<PetProgressData>& pet : *tx.State().Pets) {
                if (pet) pet->IsNew = false;
            }
            return PetCommandSuccess();
        },
        std::nullopt, false, true);
}

engine::Task<PetCommandResult> PetSystem::GrantAsync(int32_t food, int32_t petId, int32_t shards,
                                                     std::optional<std::string> operationId) {
    co_return co_await MutateAsync(
        [food, petId, shards](PetTransaction& tx) { return GrantToPet(tx, food, petId, shards); },
        std::move(operationId), false, false);
}

engine::Task<PetCommandResult> PetSystem::ClaimFoodAsync(int32_t offerId,
                                                         std::optional<std::string> operationId) {
    // Tells ClaimFoodOffer whether the caller brought an id; an offer paid by an ad is refused
    // without one.
    const bool callerId = operationId.has_value();
    co_return co_await MutateAsync(
        [offerId, callerId](PetTransaction& tx) { return ClaimFoodOffer(tx, offerId, callerId); },
        std::move(operationId), true, true);
}

bool PetSystem::CanAffordUpgrade(int32_t id) {
    const std::shared_ptr<PetDatabaseSO> database = Database();
    const PetProgressData* record = id >= 1 ? Find(id) : nullptr;
    if (!database || record == nullptr) return false;
    return CanPayUpgrade(*database, *record, DataManager::GetResourceAmount(ResourceTypes::Food));
}

bool PetSystem::HasAffordableUpgrade() {
    const std::shared_ptr<PetDatabaseSO> database = Database();
    const PetSaveData* state = State();
    if (!database || state == nullptr || !state->Pets || !IsUnlocked()) return false;
    const int food = DataManager::GetResourceAmount(ResourceTypes::Food);
    // Walks the catalogue and not the save, so a saved pet without a catalogue entry is not
    // counted. The first payable upgrade ends the search.
    for (const std::shared_ptr<PetDefinitionSO>& pet : database->Pets) {
        const PetProgressData* record = pet ? Find(pet->Id) : nullptr;
        if (record != nullptr && CanPayUpgrade(*database, *record, food)) return true;
    }
    return false;
}

int32_t PetSystem::GetFoodReward(const PetFoodOffer* offer) {
    if (offer == nullptr) return 0;
    const auto& multiplierOf = PetSystemLinks::Get().PetShopRewardMultiplier;
    const double multiplier = multiplierOf ? multiplierOf() : 1.0;
    // Rounds to the nearest whole number. In the default rounding mode a half goes to the even
    // neighbour: 15 at 1.5 is 22.5 and gives 22, 25 at 1.5 is 37.5 and gives 38.
    const double reward = std::nearbyint(static_cast<double>(offer->FoodAmount) * multiplier);
    // Written as a negated less-than so that NaN ends here too and does not reach the cast, which
    // is undefined for it. Larger rewards are capped at 2147483647.
    if (!(reward < static_cast<double>(kLargestPetBalance))) return static_cast<int32_t>(kLargestPetBalance);
    return static_cast<int32_t>(reward);
}

}  // namespace game
