#pragma once

#include <vector>

#include "core/reward_item.h"

namespace game {

struct DailyReward {
    int DayNumber = 0;
    RewardList RewardItems;
};

struct WeeklyReward {
    int ID = 0;
    std::vector<DailyReward> DailyRewards;
};

// The daily gift's weeks of rewards, in the order they are given.
struct DailyGiftConfigSO {
    std::vector<WeeklyReward> WeeklyRewards;
};

}  // namespace game
