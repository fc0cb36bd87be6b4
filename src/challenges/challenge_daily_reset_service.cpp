/*
 * Drives the daily refills from the one-second clock. Start keeps the database and subscribes
 * Tick, which has ApplyDueResets fetch each challenge's progress. The refill itself happens inside
 * ChallengeProgressService::GetProgress; the code here only notices it, by comparing the stored
 * stamp before and after. The countdown queries work from the configuration they are given, so
 * they need no Start.
 */
#include "challenges/challenge_daily_reset_service.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_progress_service.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

struct DailyResetState {
    std::shared_ptr<const ChallengeDatabaseSO> database;
    bool running = false;
};

// Created on first use, so that no caller depends on the order in which static objects are
// initialised.
DailyResetState& DailyResetStateOf() {
    static DailyResetState state;
    return state;
}

// Stop comes first, so that the clock no longer calls Tick once the database and the listeners are
// dropped.
const engine::StaticResetRegistration kChallengeDailyResetReset{
    "ChallengeDailyResetService", [] {
        ChallengeDailyResetService::Stop();
        DailyResetStateOf().database.reset();
        ChallengeDailyResetService::OnDailyReset.Clear();
        ChallengeDailyResetService::OnCountdownTick.Clear();
    }};

// The reset instant the challenge's stored record last applied; none without a record.
std::optional<int64_t> StoredRecoveryStamp(ChallengeType type) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->ChallengeProgressList) return std::nullopt;
    const Nested<ChallengeProgressData>* entry = DataManager::PlayerData->ChallengeProgressList->Find(type);
    if (entry == nullptr || !*entry) return std::nullopt;
    return (*entry)->LastDailyRecoveryUnixMs;
}

}  // namespace

const std::shared_ptr<const ChallengeDatabaseSO>& ChallengeDailyResetService::Database() {
    return DailyResetStateOf().database;
}

bool ChallengeDailyResetService::IsRunning() {
    return DailyResetStateOf().running;
}

void ChallengeDailyResetService::Start(std::shared_ptr<const ChallengeDatabaseSO> database) {
    DailyResetState& state = DailyResetStateOf();
    if (!database || (state.running && state.database == database)) return;
    // Takes the handler off before it is added again, so that a switch to another database leaves
    // Tick subscribed once.
    Stop();
    state.database = std::move(database);
    TimeService::OnSecondTick.Add(engine::Action::Static<&ChallengeDailyResetService::Tick>());
    state.running = true;
}

void ChallengeDailyResetService::Stop() {
    TimeService::OnSecondTick.Remove(engine::Action::Static<&ChallengeDailyResetService::Tick>());
    DailyResetStateOf().running = false;
}

void ChallengeDailyResetService::Tick() {
    // ApplyDueResets stands first in the condition, so the refills are applied even when nobody
    // listens.
    if (ApplyDueResets() && OnDailyReset) OnDailyReset.Invoke();
    if (OnCountdownTick) OnCountdownTick.Invoke();
}

bool ChallengeDailyResetService::ApplyDueResets() {
    const std::shared_ptr<const ChallengeDatabaseSO>& database = DailyResetStateOf().database;
    if (!database || database->Challenges.empty() || !DataManager::PlayerData) return false;
    bool refilled = false;
    for (const std::shared_ptr<ChallengeConfigSO>& config : database->Challenges) {
        if (!config) continue;
        // Has to be read before GetProgress, which overwrites the stamp when it refills:
        // yesterday's reset instant turning into today's marks a refill, an unchanged one does
        // not.
        const std::optional<int64_t> before = StoredRecoveryStamp(config->ChallengeType);
        const ChallengeProgressData* progress = ChallengeProgressService::GetProgress(config.get());
        // A record made now counts as refilled already; only a stored one's refill is one.
        if (progress != nullptr && before && progress->LastDailyRecoveryUnixMs != *before) refilled = true;
    }
    return refilled;
}

// The next reset is a local time, so it is converted to UTC before the current UTC time is
// subtracted.
engine::TimeSpan ChallengeDailyResetService::GetTimeUntilReset(const ChallengeConfigSO* config) {
    const engine::DateTime next =
        TimeService::LocalToUniversal(ChallengeProgressService::GetNextResetLocal(config));
    const engine::TimeSpan left = next - engine::DateTime::UtcNow();
    return left > engine::TimeSpan::Zero() ? left : engine::TimeSpan::Zero();
}

std::string ChallengeDailyResetService::GetTimeUntilResetText(const ChallengeConfigSO* config) {
    return FormatTimeRemaining(GetTimeUntilReset(config));
}

std::string ChallengeDailyResetService::FormatTimeRemaining(engine::TimeSpan duration) {
    if (duration <= engine::TimeSpan::Zero()) return "0m00s";
    // Taken from the whole duration rather than from its hours within a day: 26 hours and 5
    // minutes give "26h05m".
    const int64_t hours = duration.Ticks() / engine::TimeSpan::TicksPerHour;
    char text[32];
    if (hours < 1) {
        std::snprintf(text, sizeof text, "%dm%02ds", duration.Minutes(), duration.Seconds());
    } else {
        std::snprintf(text, sizeof text, "%lldh%02dm", static_cast<long long>(hours), duration.Minutes());
    }
    return text;
}

}  // namespace game
