#include "config/challenge_card_so.h"

namespace game {

std::shared_ptr<CardModel> ChallengeCardSO::CreateModel() const {
    auto model = std::make_shared<ChallengeCardModel>();
    model->challengeType = challengeType;
    model->challengeDamageBonus = challengeDamageBonus;
    model->challengeExtraDailyAttempts = challengeExtraDailyAttempts;
    return model;
}

}  // namespace game
