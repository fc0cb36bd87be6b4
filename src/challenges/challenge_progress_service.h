#pragma once

#include <cstdint>

#include "core/multicast_delegate.h"
#include "data/records/challenge_progress_data.h"
#include "engine/text/date_time.h"
#include "events/carnival/challenge_type.h"

namespace game {

class ChallengeConfigSO;

// The one reader and writer of the player's standing in each challenge (the save record's
// ChallengeProgressList): attempts and their daily refill at a local hour, the rewarded-ad and card-pass
// extras, the ladder and the first-clear bonuses. Fetching a record applies a due refill and a new card
// grant first. Every change is saved and announced. Each operation answers its neutral value (0, false,
// none; unlimited where said) without a configuration, its attempt rules or a save record. Main thread
// only.
class ChallengeProgressService {
public:
    ChallengeProgressService() = delete;

    // Raised with the challenge's type by every saved change.
    static inline MulticastDelegate<ChallengeType> OnProgressChanged;

    // The challenge's record, made when missing: full (card extras included), refilled for the current
    // reset period and crediting the running card passes, not saved until its next change.
    static ChallengeProgressData* GetProgress(const ChallengeConfigSO* config);

    // The daily cap (at least 0) plus the running challenge passes' extra attempts: the total shown.
    static int32_t GetDailyRecoveryCap(const ChallengeConfigSO* config);
    // The latest local reset time (DailyResetHour clamped to 0..23) at or before now, and the one after.
    static engine::DateTime GetLastResetLocal(const ChallengeConfigSO* config);
    static engine::DateTime GetNextResetLocal(const ChallengeConfigSO* config);
    // The instant of GetLastResetLocal in the device's zone: within a skipped hour the first instant after
    // it, within a repeated hour the earlier instant.
    static int64_t GetLastResetUnixMs(const ChallengeConfigSO* config);
    // Once per reset instant: ad grants back to 0 and attempts topped up to the cap (more stay). False when
    // not due or unlimited.
    static bool ApplyDailyRecovery(const ChallengeConfigSO* config, ChallengeProgressData* progress);
    // Once per card-pass end time: a later end (a purchase or extension) adds the extra attempts up to the
    // cap; an earlier one is only noted.
    static bool ApplyCardAttemptGrant(const ChallengeConfigSO* config, ChallengeProgressData* progress);

    // 2,147,483,647 for an unlimited challenge.
    static int32_t GetAttemptsRemaining(const ChallengeConfigSO* config);
    static bool CanStartRun(const ChallengeConfigSO* config);
    // Spends one attempt, saves and reports the ticket's use; true without spending for an unlimited
    // challenge; false, nothing spent, with none left.
    static bool TrySpendAttempt(const ChallengeConfigSO* config, int32_t difficulty, bool isBlitz);
    // One rewarded ad's attempts (AttemptsPerAd, at least 1, above the cap too), at most
    // MaxExtraAttemptsPerDay times a reset period.
    static bool TryGrantAdAttempts(const ChallengeConfigSO* config);
    static int32_t GetRemainingAdAttemptViews(const ChallengeConfigSO* config);

    static int32_t GetHighestClearedDifficulty(const ChallengeConfigSO* config);
    // One above the highest cleared rung, at least 1, at most the top rung when the ladder has one.
    static int32_t GetMaxUnlockedDifficulty(const ChallengeConfigSO* config);
    static int32_t GetCurrentDifficulty(const ChallengeConfigSO* config);
    static bool IsDifficultyUnlocked(const ChallengeConfigSO* config, int32_t difficulty);
    // True without a record.
    static bool IsFirstClear(const ChallengeConfigSO* config, int32_t difficulty);
    // Raises the highest cleared rung (never lowers it), marks the bonus granted when it was, saves.
    static void RecordClear(const ChallengeConfigSO* config, int32_t difficulty, bool bonusGranted);

    // Announces and saves a record the development tool edited directly.
    static void NotifyDevelopmentProgressChanged(ChallengeType type);

private:
    static void Save(ChallengeType type);
};

}  // namespace game
