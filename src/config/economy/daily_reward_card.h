#pragma once

#include "core/reward_item.h"

namespace game {

// A pass card that grants rewards each day it is active.
class IDailyRewardCard {
public:
    virtual ~IDailyRewardCard() = default;
    virtual const RewardList& DailyRewards() const = 0;
};

}  // namespace game
