/*
 * Answers week and day lookups through two maps of positions built from weeklyRewards. The pointer
 * lookups call Initialize themselves and the other getters go through them, so no caller has to
 * build the maps. After weeklyRewards is edited, ResetCache must run before the next lookup, or
 * the old positions stay in use.
 */
#include "config/economy/daily_rewards.h"

namespace game {

void DailyGiftConfigSO::Initialize() {
    if (_isInitialized) return;
    for (size_t w = 0; w < weeklyRewards.size(); ++w) {
        const WeeklyReward& week = weeklyRewards[w];
        _weeklyRewardCache[week.ID] = w;
        for (size_t d = 0; d < week.DailyRewards.size(); ++d)
            _dailyRewardCache[{week.ID, week.DailyRewards[d].DayNumber}] = {w, d};
    }
    _isInitialized = true;
}

const WeeklyReward* DailyGiftConfigSO::GetWeeklyReward(int weekId) {
    Initialize();
    const auto found = _weeklyRewardCache.find(weekId);
    // Guards against a list shortened since the maps were built: position 3 in a list of 2 weeks
    // gives nullptr, not a read past the end.
    if (found == _weeklyRewardCache.end() || found->second >= weeklyRewards.size()) return nullptr;
    return &weeklyRewards[found->second];
}

const DailyReward* DailyGiftConfigSO::GetDailyReward(int weekId, int dayNumber) {
    Initialize();
    const auto found = _dailyRewardCache.find({weekId, dayNumber});
    if (found == _dailyRewardCache.end()) return nullptr;
    const auto [w, d] = found->second;
    if (w >= weeklyRewards.size() || d >= weeklyRewards[w].DailyRewards.size()) return nullptr;
    // Points into weeklyRewards, so it holds only until that list or the week's days change.
    return &weeklyRewards[w].DailyRewards[d];
}

RewardList DailyGiftConfigSO::GetRewardItems(int weekId, int dayNumber) {
    const DailyReward* day = GetDailyReward(weekId, dayNumber);
    return day == nullptr ? RewardList{} : day->RewardItems;
}

std::vector<DailyReward> DailyGiftConfigSO::GetDailyRewardsForWeek(int weekId) {
    const WeeklyReward* week = GetWeeklyReward(weekId);
    return week == nullptr ? std::vector<DailyReward>{} : week->DailyRewards;
}

bool DailyGiftConfigSO::HasDailyReward(int weekId, int dayNumber) {
    return GetDailyReward(weekId, dayNumber) != nullptr;
}

void DailyGiftConfigSO::ResetCache() {
    _weeklyRewardCache.clear();
    _dailyRewardCache.clear();
    _isInitialized = false;
}

}  // namespace game
