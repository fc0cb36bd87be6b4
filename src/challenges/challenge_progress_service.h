#pragma once

#include <cstdint>

namespace game {

class ChallengeConfigSO;

// The player's standing in each challenge: attempts, cleared rungs and claimed first-clear bonuses, kept
// in the save record. Without a save record nothing is spent or recorded. Main thread only.
class ChallengeProgressService {
public:
    ChallengeProgressService() = delete;

    // Spends one attempt (always possible without a daily cap), saves and reports the ticket's use; false,
    // nothing spent, when the cap leaves none or there is no save record.
    static bool TrySpendAttempt(const ChallengeConfigSO& config, int32_t difficulty, bool isBlitz);
    // The rung's first-clear bonus is still to be claimed (true without progress).
    static bool IsFirstClear(const ChallengeConfigSO& config, int32_t difficulty);
    // Raises the highest cleared rung, marks the bonus claimed when granted, saves.
    static void RecordClear(const ChallengeConfigSO& config, int32_t difficulty, bool bonusGranted);
    // The highest rung the player may play: one above the highest cleared, at least 1.
    static int32_t CurrentDifficulty(const ChallengeConfigSO& config);
};

}  // namespace game
