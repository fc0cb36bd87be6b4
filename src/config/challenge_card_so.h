#pragma once

#include <memory>

#include "config/economy/card_base_so.h"
#include "config/economy/challenge_buff_card.h"

namespace game {

// Model of a challenge pass: what it adds to challenge runs while it runs.
struct ChallengeCardModel : CardModel, IChallengeBuffCard {
    game::ChallengeType challengeType = game::ChallengeType::None;
    float challengeDamageBonus = 0;
    int challengeExtraDailyAttempts = 0;

    game::ChallengeType ChallengeType() const override { return challengeType; }
    float DamageBonus() const override { return challengeDamageBonus > 0 ? challengeDamageBonus : 0.0f; }
    int ExtraDailyAttempts() const override {
        return challengeExtraDailyAttempts > 0 ? challengeExtraDailyAttempts : 0;
    }
};

// Configuration of a challenge pass (energy, equipment or all challenges).
class ChallengeCardSO : public CardBaseSO {
public:
    game::ChallengeType challengeType = game::ChallengeType::None;
    float challengeDamageBonus = 0;
    int challengeExtraDailyAttempts = 0;

protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

}  // namespace game
