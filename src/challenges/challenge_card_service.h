#pragma once

#include <memory>

#include "challenges/challenge_card_logic.h"
#include "data/records/card_type.h"
#include "events/carnival/challenge_type.h"

namespace game {

// The challenge passes' bonuses, read from their running passes' models. Main thread only.
class ChallengeCardService {
public:
    ChallengeCardService() = delete;

    // The logic of a challenge pass kind (energy, equipment or all challenges); none for another kind or
    // without a logic.
    static std::unique_ptr<ChallengeCardLogic> GetCard(CardType cardType);
    // The running pass of the type's own challenge plus the running all-challenge pass, each at least 0;
    // 0 without a save record.
    static float GetDamageBonus(ChallengeType type);
};

}  // namespace game
