/*
 * Keeps each challenge's attempts and cleared rungs in the player data. GetProgress is the way in
 * for every query and change: it creates a missing record and applies a due refill and pass grant
 * before it hands the record out, so even a plain query can change and save data. Methods that
 * change the record edit it in place and end in Save, which tells the listeners and then stores
 * the player data. Challenges with unlimited attempts skip the record when attempts are counted or
 * spent.
 */
#include "challenges/challenge_progress_service.h"

#include <algorithm>
#include <limits>

#include "challenges/challenge_card_service.h"
#include "challenges/challenge_config_so.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Means "no limit" to callers of GetAttemptsRemaining; adding to it would overflow.
constexpr int32_t kUnlimitedAttempts = std::numeric_limits<int32_t>::max();

const engine::StaticResetRegistration kChallengeProgressReset{
    "ChallengeProgressService", [] { ChallengeProgressService::OnProgressChanged.Clear(); }};

// A null configuration and one without attempt rules both give null, so the methods below have one
// case to test.
const ChallengeAttemptConfig* AttemptRulesOf(const ChallengeConfigSO* config) {
    return config != nullptr && config->Attempts ? &*config->Attempts : nullptr;
}

bool IsUnlimitedChallenge(const ChallengeConfigSO* config) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    return rules != nullptr && rules->IsUnlimited();
}

// A count kept within 32 bits, whatever a stored record holds.
int32_t SaturatedCount(int64_t count) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

ChallengeProgressData* ChallengeProgressService::GetProgress(const ChallengeConfigSO* config) {
    if (config == nullptr || !DataManager::PlayerData) return nullptr;
    auto& list = DataManager::PlayerData->ChallengeProgressList;
    if (!list) list.emplace();
    const ChallengeType type = config->ChallengeType;
    Nested<ChallengeProgressData>* entry = list->Find(type);
    // An entry that exists but holds no record is replaced like a missing one.
    if (entry == nullptr || !*entry) {
        ChallengeProgressData fresh;
        fresh.ChallengeType = type;
        fresh.AttemptsRemaining = GetDailyRecoveryCap(config);
        fresh.LastDailyRecoveryUnixMs = GetLastResetUnixMs(config);
        // The pass's current end counts as credited, because the cap above already includes its
        // extra attempts; the grant below then finds nothing to do.
        fresh.CardAttemptsCreditedEndTimeSeconds = ChallengeCardService::GetCardEndTimeSeconds(type);
        // The new record is only in memory here; it is stored with the next save of the player
        // data.
        entry = &list->Set(type, std::move(fresh));
    }
    // Points at the player's own record, so callers that change it must call Save themselves.
    ChallengeProgressData* progress = &**entry;
    ApplyDailyRecovery(config, progress);
    ApplyCardAttemptGrant(config, progress);
    return progress;
}

int32_t ChallengeProgressService::GetDailyRecoveryCap(const ChallengeConfigSO* config) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    if (rules == nullptr) return 0;
    // A negative configured cap counts as 0. A cap of 3 with 2 extra attempts from running passes
    // gives 5; the sum is made in 64 bits and then held to 32.
    return SaturatedCount(static_cast<int64_t>(std::max(rules->DailyRecoveryCap, 0)) +
                          ChallengeCardService::GetExtraDailyAttempts(config->ChallengeType));
}

engine::DateTime ChallengeProgressService::GetLastResetLocal(const ChallengeConfigSO* config) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    // Without rules the day starts at midnight; an hour of 30 counts as 23.
    const int hour = rules == nullptr ? 0 : std::clamp(rules->DailyResetHour, 0, 23);
    const engine::DateTime now = TimeService::LocalNow();
    const engine::DateTime candidate = now.Date().AddHours(hour);
    // With reset hour 5, at 03:00 today's 05:00 is still ahead, so yesterday's applies; at 05:00
    // sharp it is already today's.
    return candidate <= now ? candidate : candidate.AddDays(-1);
}

engine::DateTime ChallengeProgressService::GetNextResetLocal(const ChallengeConfigSO* config) {
    return GetLastResetLocal(config).AddDays(1);
}

int64_t ChallengeProgressService::GetLastResetUnixMs(const ChallengeConfigSO* config) {
    return TimeService::LocalToUniversal(GetLastResetLocal(config)).ToUnixMilliseconds();
}

bool ChallengeProgressService::ApplyDailyRecovery(const ChallengeConfigSO* config,
                                                  ChallengeProgressData* progress) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    if (progress == nullptr || rules == nullptr || rules->DailyRecoveryCap <= 0) return false;
    const int64_t lastReset = GetLastResetUnixMs(config);
    // Only the latest reset instant is compared, so three days away bring one refill, not three,
    // and a clock set back brings none.
    if (progress->LastDailyRecoveryUnixMs >= lastReset) return false;
    // Set before Save, whose listeners may call GetProgress again: they then find the refill done.
    progress->LastDailyRecoveryUnixMs = lastReset;
    progress->ExtraAttemptsUsedToday = 0;
    // Raises the count to the cap but takes nothing away: with a cap of 5, 2 attempts become 5 and
    // 7 stay 7.
    progress->AttemptsRemaining = std::max(progress->AttemptsRemaining, GetDailyRecoveryCap(config));
    Save(config->ChallengeType);
    return true;
}

bool ChallengeProgressService::ApplyCardAttemptGrant(const ChallengeConfigSO* config,
                                                     ChallengeProgressData* progress) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    if (progress == nullptr || rules == nullptr || rules->IsUnlimited()) return false;
    const ChallengeType type = config->ChallengeType;
    const int64_t end = ChallengeCardService::GetCardEndTimeSeconds(type);
    // The credited end works as a receipt: a purchase moves the end and is credited once, and
    // later calls find both equal. A pass that runs out keeps its stored end, so expiry changes
    // nothing here.
    if (end == progress->CardAttemptsCreditedEndTimeSeconds) return false;
    // Only a later end brings attempts. An earlier one is just recorded below, so that the next
    // purchase counts as new again.
    if (progress->CardAttemptsCreditedEndTimeSeconds < end) {
        const int64_t extra = std::max(ChallengeCardService::GetExtraDailyAttempts(type), 0);
        progress->AttemptsRemaining = SaturatedCount(std::min<int64_t>(
            GetDailyRecoveryCap(config), static_cast<int64_t>(progress->AttemptsRemaining) + extra));
    }
    progress->CardAttemptsCreditedEndTimeSeconds = end;
    Save(type);
    return true;
}

int32_t ChallengeProgressService::GetAttemptsRemaining(const ChallengeConfigSO* config) {
    // Answered before GetProgress, so this query creates no record for an unlimited challenge.
    if (IsUnlimitedChallenge(config)) return kUnlimitedAttempts;
    const ChallengeProgressData* progress = GetProgress(config);
    return progress == nullptr ? 0 : std::max(progress->AttemptsRemaining, 0);
}

bool ChallengeProgressService::CanStartRun(const ChallengeConfigSO* config) {
    // Missing rules forbid a run; they do not mean unlimited.
    if (AttemptRulesOf(config) == nullptr) return false;
    return IsUnlimitedChallenge(config) || GetAttemptsRemaining(config) > 0;
}

bool ChallengeProgressService::TrySpendAttempt(const ChallengeConfigSO* config, int32_t difficulty,
                                               bool isBlitz) {
    if (AttemptRulesOf(config) == nullptr) return false;
    // Succeeds without touching a record, saving or tracking.
    if (IsUnlimitedChallenge(config)) return true;
    ChallengeProgressData* progress = GetProgress(config);
    if (progress == nullptr || progress->AttemptsRemaining < 1) return false;
    --progress->AttemptsRemaining;
    Save(config->ChallengeType);
    // Tracked after the decrement, so the count sent is what is left: spending one of 3 sends 2.
    UserBehaviorTracker::SendChallengeTicketUseTracking(config->ChallengeType, difficulty, isBlitz,
                                                        progress->AttemptsRemaining);
    return true;
}

bool ChallengeProgressService::TryGrantAdAttempts(const ChallengeConfigSO* config) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    if (rules == nullptr || rules->MaxExtraAttemptsPerDay <= 0) return false;
    // Fetched before the day's views are compared, because a due refill sets
    // ExtraAttemptsUsedToday back to 0.
    ChallengeProgressData* progress = GetProgress(config);
    if (progress == nullptr || progress->ExtraAttemptsUsedToday >= rules->MaxExtraAttemptsPerDay)
        return false;
    ++progress->ExtraAttemptsUsedToday;
    // A view gives at least 1 attempt, even when 0 is configured. The daily cap does not limit it:
    // 5 left and 2 per view make 7.
    progress->AttemptsRemaining =
        SaturatedCount(static_cast<int64_t>(progress->AttemptsRemaining) + std::max(rules->AttemptsPerAd, 1));
    Save(config->ChallengeType);
    return true;
}

int32_t ChallengeProgressService::GetRemainingAdAttemptViews(const ChallengeConfigSO* config) {
    const ChallengeAttemptConfig* rules = AttemptRulesOf(config);
    if (rules == nullptr || rules->MaxExtraAttemptsPerDay < 1) return 0;
    const ChallengeProgressData* progress = GetProgress(config);
    if (progress == nullptr) return 0;
    // A stored count above the limit, such as 5 views against a limit of 3, gives 0 rather than
    // -2.
    return SaturatedCount(std::max<int64_t>(
        0, static_cast<int64_t>(rules->MaxExtraAttemptsPerDay) - progress->ExtraAttemptsUsedToday));
}

int32_t ChallengeProgressService::GetHighestClearedDifficulty(const ChallengeConfigSO* config) {
    const ChallengeProgressData* progress = GetProgress(config);
    return progress == nullptr ? 0 : std::max(progress->HighestClearedDifficulty, 0);
}

int32_t ChallengeProgressService::GetMaxUnlockedDifficulty(const ChallengeConfigSO* config) {
    const ChallengeProgressData* progress = GetProgress(config);
    // Clearing rung 4 unlocks rung 5, while a missing record or a negative stored value still
    // unlocks rung 1. Widened before adding 1, so that the largest stored value cannot overflow.
    const int32_t unlocked = progress == nullptr
                                 ? 1
                                 : SaturatedCount(std::max<int64_t>(
                                       static_cast<int64_t>(progress->HighestClearedDifficulty) + 1, 1));
    // Once the top rung is cleared the result stays on it: 10 cleared of 10 gives 10, not 11. An
    // empty ladder sets no upper bound.
    if (config != nullptr && config->MaxDifficulty() > 0 && config->MaxDifficulty() < unlocked)
        return config->MaxDifficulty();
    return unlocked;
}

int32_t ChallengeProgressService::GetCurrentDifficulty(const ChallengeConfigSO* config) {
    return GetMaxUnlockedDifficulty(config);
}

bool ChallengeProgressService::IsDifficultyUnlocked(const ChallengeConfigSO* config, int32_t difficulty) {
    // Through that bound a difficulty past the top of a filled ladder counts as locked.
    return difficulty >= 1 && difficulty <= GetMaxUnlockedDifficulty(config);
}

bool ChallengeProgressService::IsFirstClear(const ChallengeConfigSO* config, int32_t difficulty) {
    const ChallengeProgressData* progress = GetProgress(config);
    // Without a record nothing can have been cleared, so every difficulty counts as a first clear.
    return progress == nullptr || progress->IsFirstClear(difficulty);
}

void ChallengeProgressService::RecordClear(const ChallengeConfigSO* config, int32_t difficulty,
                                           bool bonusGranted) {
    ChallengeProgressData* progress = GetProgress(config);
    if (progress == nullptr) return;
    // Replaying rung 2 after clearing rung 6 leaves the highest at 6.
    progress->HighestClearedDifficulty = std::max(progress->HighestClearedDifficulty, difficulty);
    // Marked apart from the highest rung, so a clear whose bonus was not granted is recorded
    // without a claim.
    if (bonusGranted) progress->MarkBonusClaimed(difficulty);
    Save(config->ChallengeType);
}

// Changes no record itself: it gives listeners and storage the same signal as an ordinary change.
void ChallengeProgressService::NotifyDevelopmentProgressChanged(ChallengeType type) {
    Save(type);
}

void ChallengeProgressService::Save(ChallengeType type) {
    // Listeners run before the save is started, so what they change in the player data can still
    // go into it. The save is not waited for, and callers do not learn its result.
    if (OnProgressChanged) OnProgressChanged.Invoke(type);
    DataManager::SavePlayerData().Forget();
}

}  // namespace game
