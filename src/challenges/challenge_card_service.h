#pragma once

#include "data/records/card_type.h"
#include "events/carnival/challenge_type.h"

namespace game {

// The damage bonuses the challenge pass cards give while active. Main thread only.
class ChallengeCardService {
public:
    ChallengeCardService() = delete;

    // The active card of the type's own challenge plus the active all-challenge card, each at least 0;
    // 0 without a save record.
    static float GetDamageBonus(ChallengeType type);
    // The bonus a card gives while its pass runs (0 until set); the pass configuration sets it.
    static void SetDamageBonus(CardType card, float bonus);
    static void ClearDamageBonuses();
};

}  // namespace game
