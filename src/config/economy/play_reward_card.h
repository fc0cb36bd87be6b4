#pragma once

#include "core/reward_item.h"

namespace game {

// A pass model that grants a reward each time a campaign run starts while the pass runs.
class IPlayRewardCard {
public:
    virtual ~IPlayRewardCard() = default;
    virtual const RewardList& PlayRewards() const = 0;
};

}  // namespace game
