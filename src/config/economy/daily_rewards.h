#pragma once

#include <vector>

#include "core/reward_item.h"

namespace game {

struct DailyReward {
    int DayNumber = 0;
    RewardList RewardItems;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DayNumber", self.DayNumber);
        v.Member("RewardItems", self.RewardItems);
    }
};

struct WeeklyReward {
    int ID = 0;
    std::vector<DailyReward> DailyRewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ID", self.ID);
        v.Member("DailyRewards", self.DailyRewards);
    }
};

// The daily gift's weeks of rewards, in the order they are given.
struct DailyGiftConfigSO {
    std::vector<WeeklyReward> WeeklyRewards;
    // The displayed level from which the daily gift opens by itself on entering the main menu.
    int LevelOpen = 1;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WeeklyRewards", self.WeeklyRewards);
        v.Member("LevelOpen", self.LevelOpen);
    }
};

}  // namespace game
