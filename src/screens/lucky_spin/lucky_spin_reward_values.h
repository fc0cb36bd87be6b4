#pragma once

#include <vector>

#include "core/reward_item.h"

namespace game {

// The present entries of a reward list by value, as the Lucky Spin analytics take them.
inline std::vector<RewardItem> LuckySpinRewardValues(const RewardList& rewards) {
    std::vector<RewardItem> values;
    values.reserve(rewards.size());
    for (const RewardItemPtr& reward : rewards)
        if (reward) values.push_back(*reward);
    return values;
}

}  // namespace game
