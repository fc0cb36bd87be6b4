/*
 * Carries out pet summons, single or in a batch, as one transaction. SummonAsync goes through
 * SummonCoreAsync to PetSystem::MutateAsync, which is handed SummonPets as the mutation.
 * SummonPets checks the request and the payment, makes the draws into local variables, and only
 * then charges balances and adds shards and summon XP, so a draw that fails leaves those as they
 * were. The event for opened eggs follows once the transaction has answered with success.
 */
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/time/date_time_helper.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "pets/pet_transaction.h"

namespace game {
namespace {

constexpr int kSummonBatchCount = 10;

// A record alone does not mean ownership: summoning creates one to hold shards for a pet that is
// still locked.
bool IsOwnedPet(int32_t id) {
    const PetProgressData* record = PetSystem::Find(id);
    return record != nullptr && record->Owned;
}

// A free summon gives a pet the player lacks: the first unowned pet of the catalogue that can be drawn and
// placed; with none the drawn pet stays.
const PetDefinitionSO* FreeSummonReplacement(const PetDatabaseSO& database, const PetDefinitionSO* drawn) {
    // A null draw is passed through, so that the caller reports the configuration failure instead
    // of having it hidden by a replacement.
    if (drawn == nullptr || !IsOwnedPet(drawn->Id)) return drawn;
    // The search ignores the rarity that was rolled, so the replacement may be of another one. The
    // returned pointer is owned by the catalogue.
    for (const std::shared_ptr<PetDefinitionSO>& pet : database.Pets) {
        if (pet && !IsOwnedPet(pet->Id) && pet->HasBalance() && !pet->ActorTemplate.empty()) return pet.get();
    }
    return drawn;
}

// A single summon accepts each payment in the range, a batch of ten only gems or eggs. The range
// test catches values cast into the enum from outside. A default result stands for a request that
// passed.
PetCommandResult CheckSummonRequest(PetSummonPayment payment, int count, bool callerId) {
    if (payment < PetSummonPayment::Gem || payment > PetSummonPayment::Free)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    if (count == 1) {
        if (payment == PetSummonPayment::RewardedAd && !callerId) {
            return PetCommandResult::Fail(PetFailure::InvalidRequest,
                                          "Pet Ads summon requires a reward callback operation ID.");
        }
        return PetCommandResult{};
    }
    if (count != kSummonBatchCount || (payment != PetSummonPayment::Gem && payment != PetSummonPayment::Egg))
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    return PetCommandResult{};
}

// Costs that do not apply arrive as 0. An ad summon passes the balance test that way and must then
// meet the ad policy and the quota, which is refreshed before the remaining count is read.
PetCommandResult CheckSummonPayment(PetTransaction& tx, PetSummonPayment payment, int gemCost, int eggCost) {
    if (payment == PetSummonPayment::Free) return PetCommandResult{};
    if (tx.Balance(ResourceTypes::Gem) < gemCost || tx.Balance(ResourceTypes::Egg) < eggCost)
        return PetCommandResult::Fail(PetFailure::InsufficientResources);
    if (payment != PetSummonPayment::RewardedAd) return PetCommandResult{};
    std::string error;
    if (!tx.Database().TryValidateAdPolicy(error)) return PetSystem::ConfigurationFailure(error);
    PetSystem::RefreshAdQuota();
    if (PetSystem::RemainingAds() < 1) return PetCommandResult::Fail(PetFailure::AdsQuota);
    return PetCommandResult{};
}

void RecordAdSummon(PetTransaction& tx) {
    PetSaveData& state = tx.State();
    state.AdsUsed += 1;
    state.AdsDate = EnergySystemRules::GetDateKey(TimeService::LocalNow());
    // The cooldown starts with the summon that uses up the cycle: with three ads per cycle, the
    // third one stamps the time. The stamp is in UTC, while the date key above follows local time.
    if (state.AdsUsed >= tx.Database().AdsPerCycle())
        state.AdsCooldownStart = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
}

PetCommandResult SummonPets(PetTransaction& tx, PetSummonPayment payment, int count, bool callerId) {
    PetCommandResult request = CheckSummonRequest(payment, count, callerId);
    if (!request.Success()) return request;
    const PetDatabaseSO& database = tx.Database();
    // A gem batch has a price of its own, whereas eggs are charged per draw: at 2 eggs each, a
    // batch of ten costs 20.
    const int gemCost = payment != PetSummonPayment::Gem ? 0
                        : count == 1                     ? database.GemSingleCost
                                                         : database.GemBatchCost;
    const int eggCost = payment == PetSummonPayment::Egg ? database.EggSingleCost * count : 0;
    PetCommandResult paid = CheckSummonPayment(tx, payment, gemCost, eggCost);
    if (!paid.Success()) return paid;

    int64_t xp = tx.State().TotalSummonXp;
    // Tested by subtraction, because xp + count could itself overflow.
    if (xp > std::numeric_limits<int64_t>::max() - count)
        return PetCommandResult::Fail(PetFailure::InvalidRequest);
    const PetRules::PetExclusion atLevelCap = [&tx](const PetDefinitionSO& pet) {
        return PetRules::IsMaxLevel(&tx.State(), pet.Id, &tx.Database());
    };
    // Shards drawn so far in this summon, by pet. They are not in the saved records yet, so the
    // overflow test below has to add them.
    std::map<int32_t, int64_t> pending;
    std::vector<PetRollResult> rolls;
    for (int draw = 0; draw < count; ++draw) {
        int64_t levelXp = 0;
        // Worked out anew for each draw from the local XP, which grows by one per draw, so a batch
        // can reach a higher summon level halfway and use its rates from there on.
        const int level = PetRules::SummonLevel(xp, database.LevelXpRequirements, levelXp);
        std::string error;
        if (!database.TryValidateRoll(level, error)) return PetSystem::ConfigurationFailure(error);
        const int rarity = PetRules::PickRarity(database.GetRate(level)->Weights, PetSystem::NextUnit());
        const PetDefinitionSO* pet = PetRules::PickPet(&database, rarity, PetSystem::NextUnit(), atLevelCap);
        if (payment == PetSummonPayment::Free) pet = FreeSummonReplacement(database, pet);
        if (pet == nullptr) {
            return PetSystem::ConfigurationFailure(
                fmt::format("Summon Lv{}: no selectable Pet for rarity {}.", level, rarity));
        }
        const PetProgressData* record = PetSystem::Find(pet->Id);
        // The map entry starts at 0 on the first draw of a pet. With 10 shards per roll, the third
        // draw of the same pet tests its saved shards + 20 + 10; the 64-bit type of drawn keeps
        // that sum from overflowing.
        int64_t& drawn = pending[pet->Id];
        if ((record ? record->Shards : 0) + drawn + database.ShardsPerRoll >
            std::numeric_limits<int32_t>::max())
            return PetCommandResult::Fail(PetFailure::InvalidRequest);
        drawn += database.ShardsPerRoll;
        rolls.push_back(PetRollResult{pet->Id, database.ShardsPerRoll, level});
        xp += 1;
    }

    // From here on nothing returns a failure, so the charge and the rewards are applied together.
    if (gemCost > 0) {
        tx.ChangeBalance(ResourceTypes::Gem, -gemCost);
        tx.ReportAfterSave(CarnivalTaskType::SpendGems, gemCost);
    }
    if (eggCost > 0) tx.ChangeBalance(ResourceTypes::Egg, -eggCost);
    // Walking the rolls instead of the map creates missing records in the order drawn. The erase
    // makes each total count once: rolls A, B, A at 10 shards give A 20 at its first roll and B
    // 10, and the second A is skipped.
    for (const PetRollResult& roll : rolls) {
        auto found = pending.find(roll.PetId);
        if (found == pending.end()) continue;
        PetSystem::GetOrCreate(roll.PetId).Shards += static_cast<int32_t>(found->second);
        pending.erase(found);
    }
    tx.State().TotalSummonXp = xp;
    if (payment == PetSummonPayment::RewardedAd) RecordAdSummon(tx);
    PetCommandResult result;
    result.Rolls = std::move(rolls);
    return result;
}

}  // namespace

engine::Task<PetCommandResult> PetSystem::SummonCoreAsync(PetSummonPayment payment, int count,
                                                          std::optional<std::string> operationId) {
    // Must be read before operationId is moved below. It records whether the caller supplied an
    // id, which an ad summon needs.
    const bool callerId = operationId.has_value();
    // The lambda captures by value, so it does not depend on this coroutine's parameters. The two
    // flags require the pet feature to be unlocked and refuse the command during a run.
    co_return co_await MutateAsync(
        [payment, count, callerId](PetTransaction& tx) { return SummonPets(tx, payment, count, callerId); },
        std::move(operationId), true, false);
}

engine::Task<PetCommandResult> PetSystem::SummonAsync(PetSummonPayment payment, int count,
                                                      std::optional<std::string> operationId) {
    PetCommandResult result = co_await SummonCoreAsync(payment, count, std::move(operationId));
    // Testing the rolls as well keeps a success without draws from raising the event.
    if (result.Success() && result.Rolls && !result.Rolls->empty())
        EventManager::EmitData(EventName::EggOpened, static_cast<int>(result.Rolls->size()));
    co_return result;
}

}  // namespace game
