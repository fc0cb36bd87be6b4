#pragma once

#include <memory>

#include "config/economy/card_base_so.h"
#include "config/economy/daily_reward_card.h"

namespace game {

// Model of the pet pass: its daily rewards and the food-shop multiplier while it runs.
struct PetCardModel : CardModel, IDailyRewardCard {
    SharedRewardList dailyRewards = std::make_shared<RewardList>();
    float shopRewardMultiplier = 1;

    const RewardList& DailyRewards() const override { return *dailyRewards; }
};

// Configuration of the pet pass.
class PetCardSO : public CardBaseSO {
public:
    SharedRewardList dailyRewards = std::make_shared<RewardList>();
    float shopRewardMultiplier = 2;

protected:
    // The model shares the daily-reward list with this configuration.
    std::shared_ptr<CardModel> CreateModel() const override;
};

}  // namespace game
