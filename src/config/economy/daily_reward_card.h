#pragma once

#include "core/reward_item.h"

namespace game {

// A pass model whose reward can be claimed once per UTC day while the pass runs.
class IDailyRewardCard {
public:
    virtual ~IDailyRewardCard() = default;
    virtual const RewardList& DailyRewards() const = 0;
};

}  // namespace game
