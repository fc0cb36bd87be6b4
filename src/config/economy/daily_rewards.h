#pragma once

#include <cstddef>
#include <map>
#include <utility>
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

// One authored week of the daily gift; the save's week counter is looked up as this ID, so weeks are
// authored with ids 0, 1, 2, ...
struct WeeklyReward {
    int ID = 0;
    std::vector<DailyReward> DailyRewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ID", self.ID);
        v.Member("DailyRewards", self.DailyRewards);
    }
};

// The daily gift's authored weeks, with lookups by week id and day number. The lookups build their caches
// on first use; a later entry with the same key replaces an earlier one. Main thread only.
class DailyGiftConfigSO {
public:
    // The displayed level from which the daily gift is offered.
    int LevelOpen = 1;
    std::vector<WeeklyReward> weeklyRewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("LevelOpen", self.LevelOpen);
        v.Member("weeklyRewards", self.weeklyRewards);
    }

    // Builds both caches once.
    void Initialize();
    const std::vector<WeeklyReward>& GetAllWeeklyRewards() const { return weeklyRewards; }
    const WeeklyReward* GetWeeklyReward(int weekId);
    const DailyReward* GetDailyReward(int weekId, int dayNumber);
    // The day's rewards; empty when the day or its list is missing.
    RewardList GetRewardItems(int weekId, int dayNumber);
    // The week's days; empty when the week is missing.
    std::vector<DailyReward> GetDailyRewardsForWeek(int weekId);
    int GetTotalWeeks() const { return static_cast<int>(weeklyRewards.size()); }
    bool HasDailyReward(int weekId, int dayNumber);
    // Drops the caches; the next lookup rebuilds them from the edited weeks.
    void ResetCache();

private:
    // Positions in weeklyRewards (and in the week's days), so a copy of the object stays sound.
    std::map<int, size_t> _weeklyRewardCache;
    std::map<std::pair<int, int>, std::pair<size_t, size_t>> _dailyRewardCache;
    bool _isInitialized = false;
};

}  // namespace game
