/*
 * Keeps a player's progress and attempt counters for one challenge mode. The next difficulty is
 * computed from the highest one cleared, while first-clear bonuses are tracked in a list of their
 * own, so clearing a rung and claiming its bonus are separate facts.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/records/record_types.h"
#include "events/carnival/challenge_type.h"

namespace game {

// Standing in one challenge mode.
struct ChallengeProgressData {
    // The member hides the enum's name inside the struct, hence the qualified type.
    game::ChallengeType ChallengeType = game::ChallengeType::None;
    int32_t HighestClearedDifficulty = 0;
    List<int32_t> BonusClaimedDifficulties = std::vector<int32_t>{};
    int32_t AttemptsRemaining = 0;
    int64_t LastDailyRecoveryUnixMs = 0;
    int32_t ExtraAttemptsUsedToday = 0;
    int32_t CardAttemptsGranted = 0;
    int64_t CardAttemptsCreditedEndTimeSeconds = 0;

    // One above the highest rung cleared (wrapping like 32-bit arithmetic), at least 1.
    int32_t CurrentDifficulty() const {
        // A highest of 4 gives 5, and -3 gives 1. The unsigned addition avoids signed overflow:
        // INT32_MAX wraps to the lowest int32, which the maximum lifts to 1.
        return std::max(static_cast<int32_t>(static_cast<uint32_t>(HighestClearedDifficulty) + 1u), 1);
    }
    // The rung's first-clear bonus is still to be granted.
    bool IsFirstClear(int32_t difficulty) const {
        // An absent list means no bonus has been claimed, so any rung counts as a first clear.
        return !BonusClaimedDifficulties ||
               std::find(BonusClaimedDifficulties->begin(), BonusClaimedDifficulties->end(), difficulty) ==
                   BonusClaimedDifficulties->end();
    }
    // Notes the rung's bonus as granted, once.
    void MarkBonusClaimed(int32_t difficulty) {
        // The list must exist before the push below, because IsFirstClear also answers true for an
        // absent one.
        if (!BonusClaimedDifficulties) BonusClaimedDifficulties.emplace();
        if (IsFirstClear(difficulty)) BonusClaimedDifficulties->push_back(difficulty);
    }

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ChallengeType", self.ChallengeType);
        v.Member("HighestClearedDifficulty", self.HighestClearedDifficulty);
        v.Member("BonusClaimedDifficulties", self.BonusClaimedDifficulties);
        v.Member("AttemptsRemaining", self.AttemptsRemaining);
        v.Member("LastDailyRecoveryUnixMs", self.LastDailyRecoveryUnixMs);
        v.Member("ExtraAttemptsUsedToday", self.ExtraAttemptsUsedToday);
        v.Member("CardAttemptsGranted", self.CardAttemptsGranted);
        v.Member("CardAttemptsCreditedEndTimeSeconds", self.CardAttemptsCreditedEndTimeSeconds);
        // A local copy, so a visitor that writes into it leaves the record unchanged; the value
        // follows HighestClearedDifficulty, which is visited earlier.
        int32_t currentDifficulty = self.CurrentDifficulty();  // written as computed; read and dropped
        v.Member("CurrentDifficulty", currentDifficulty);
    }
    bool operator==(const ChallengeProgressData&) const = default;
};

}  // namespace game
