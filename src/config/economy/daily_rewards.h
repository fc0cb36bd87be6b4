#pragma once

#include <vector>

#include "progression/reward_item.h"

namespace game {

struct DailyReward {
    int DayNumber = 0;
    RewardList RewardItems;
};

struct WeeklyReward {
    int ID = 0;
    std::vector<DailyReward> DailyRewards;
};

}  // namespace game
