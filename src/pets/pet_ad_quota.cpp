/*
 * Works out how many rewarded ads the pets have left and how long until the count starts over. A
 * stored cooldown start selects a rolling wait in UTC; without one the quota follows the local
 * calendar day. RemainingAds and AdResetRemaining bring the quota up to date before answering,
 * except while a command is mutating, and give zero without a save record or a valid ad policy. A
 * reset changes the record in memory only; nothing here saves it.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "config/pet_database_so.h"
#include "core/time/date_time_helper.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "data/records/pet_records.h"
#include "pets/pet_system.h"

namespace game {
namespace {

// The catalogue when its ad policy holds.
std::shared_ptr<PetDatabaseSO> AdPolicyDatabase() {
    std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    std::string error;
    return database && database->TryValidateAdPolicy(error) ? database : nullptr;
}

bool HasStoredAdCooldown(const PetSaveData& state) {
    return state.AdsCooldownStart && !state.AdsCooldownStart->empty();
}

// A start later than now (a clock that ran ahead) or too late to add the cooldown to counts as now.
void PullAdCooldownStartToNow(PetSaveData& state, int resetHours, engine::DateTime utcNow) {
    const engine::DateTime start = DateTimeHelper::ToDefaultDateTime(*state.AdsCooldownStart);
    // Leaves room to add the cooldown without passing the largest DateTime; a setting below 1 hour
    // counts as 1 in this bound.
    const engine::DateTime latestStart =
        engine::DateTime::MaxValue() - engine::TimeSpan::FromHours(std::max(1, resetHours));
    // At 14:00 a start of 16:00 becomes 14:00, so a 4-hour wait ends at 18:00 and not at 20:00.
    if (start > latestStart || start > utcNow)
        state.AdsCooldownStart = DateTimeHelper::ToDefaultString(utcNow);
}

}  // namespace

void PetSystem::RefreshAdQuota() {
    PetSaveData* state = State();
    const std::shared_ptr<PetDatabaseSO> database = AdPolicyDatabase();
    if (state == nullptr || !database) return;
    const engine::DateTime utcNow = engine::DateTime::UtcNow();
    const engine::DateTime localNow = TimeService::LocalNow();
    const int resetHours = database->AdsResetHours();
    bool reset = false;
    if (HasStoredAdCooldown(*state)) {
        PullAdCooldownStartToNow(*state, resetHours, utcNow);
        reset = EnergySystemRules::HasRewardedAdCooldownExpired(*state->AdsCooldownStart, resetHours, utcNow);
    } else {
        reset = EnergySystemRules::ShouldResetDailyQuota(state->AdsDate.value_or(""), localNow);
    }
    if (!reset) return;
    state->AdsUsed = 0;
    state->AdsDate = EnergySystemRules::GetDateKey(localNow);
    state->AdsCooldownStart = "";
}

int PetSystem::RemainingAds() {
    const std::shared_ptr<PetDatabaseSO> database = AdPolicyDatabase();
    if (State() == nullptr || !database) return 0;
    // A query in the middle of a transaction answers from the quota as it stands instead of
    // changing the fields under it.
    if (!IsMutating) RefreshAdQuota();
    return std::max(0, database->AdsPerCycle() - State()->AdsUsed);
}

engine::TimeSpan PetSystem::AdResetRemaining() {
    const std::shared_ptr<PetDatabaseSO> database = AdPolicyDatabase();
    // RemainingAds may reset the quota, so it has to run before the cooldown is read below.
    if (State() == nullptr || !database || RemainingAds() > 0) return engine::TimeSpan();
    const PetSaveData& state = *State();
    if (!HasStoredAdCooldown(state)) return EnergySystemRules::TimeUntilNextLocalDay(TimeService::LocalNow());
    return std::max(engine::TimeSpan(),
                    EnergySystemRules::TimeUntilRewardedAdCooldownEnds(
                        *state.AdsCooldownStart, database->AdsResetHours(), engine::DateTime::UtcNow()));
}

}  // namespace game
