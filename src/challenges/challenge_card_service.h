#pragma once

#include <cstdint>
#include <memory>

#include "challenges/challenge_card_logic.h"
#include "data/records/card_type.h"
#include "events/carnival/challenge_type.h"

namespace game {

// The challenge passes' bonuses, read from the passes themselves (their models and stored end times);
// nothing sets them. The pet challenge has no pass of its own: only the all-challenge pass serves it.
// Main thread only.
class ChallengeCardService {
public:
    ChallengeCardService() = delete;

    // The challenge's own pass kind; None for the pet challenge and None.
    static CardType GetCardType(ChallengeType type);
    // The logic of a challenge pass kind (energy, equipment or all challenges) with its model and
    // product; none for another kind or without a logic.
    static std::unique_ptr<ChallengeCardLogic> GetCard(CardType cardType);
    // The pass's damage bonus while it runs (0.2: +20 %), at least 0.
    static float GetCardDamageBonus(CardType cardType);
    // The challenge's own pass plus the all-challenge pass.
    static float GetDamageBonus(ChallengeType type);
    // The pass's extra attempts a day while it runs, at least 0.
    static int32_t GetCardExtraDailyAttempts(CardType cardType);
    static int32_t GetExtraDailyAttempts(ChallengeType type);
    // The pass's stored end (Unix seconds), also once past; 0 for None or without one.
    static int64_t GetCardEndTime(CardType cardType);
    // The later end of the challenge's own pass and the all-challenge pass: a purchase of either moves it.
    static int64_t GetCardEndTimeSeconds(ChallengeType type);
};

}  // namespace game
