#pragma once

#include "challenges/challenge_card_logic.h"

namespace game {

// The pass that strengthens every challenge mode.
class AllChallengeCardLogic : public ChallengeCardLogic {
public:
    AllChallengeCardLogic() : ChallengeCardLogic(CardType::AllChallengeCard) {}
    game::ChallengeType ChallengeType() const override { return game::ChallengeType::None; }
};

}  // namespace game
