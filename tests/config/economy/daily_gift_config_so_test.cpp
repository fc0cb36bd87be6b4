#include <gtest/gtest.h>

#include <memory>

#include "config/economy/daily_rewards.h"

namespace game {
namespace {

DailyReward Day(int number, int gems) {
    return {number, {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, gems, RarityType::Common})}};
}

// Weeks and days are found by id and number; a later entry with the same key wins; a missing one gives
// nothing or an empty list; an edit shows only after ResetCache.
TEST(DailyGiftConfigSOTest, LookupsFindWeeksAndDaysByTheirKeys) {
    DailyGiftConfigSO config;
    config.weeklyRewards = {WeeklyReward{0, {Day(1, 10), Day(2, 20), Day(2, 25)}},
                            WeeklyReward{1, {Day(1, 30)}}, WeeklyReward{1, {Day(1, 40)}}};
    EXPECT_EQ(config.GetTotalWeeks(), 3);
    ASSERT_NE(config.GetDailyReward(0, 2), nullptr);
    EXPECT_EQ(config.GetRewardItems(0, 2)[0]->Quantity, 25);
    EXPECT_EQ(config.GetRewardItems(1, 1)[0]->Quantity, 40);
    EXPECT_EQ(config.GetDailyRewardsForWeek(0).size(), 3u);
    EXPECT_TRUE(config.HasDailyReward(0, 1));
    EXPECT_FALSE(config.HasDailyReward(0, 3));
    EXPECT_EQ(config.GetWeeklyReward(2), nullptr);
    EXPECT_TRUE(config.GetRewardItems(2, 1).empty());
    EXPECT_TRUE(config.GetDailyRewardsForWeek(5).empty());

    const DailyGiftConfigSO copy = config;
    config.weeklyRewards.clear();
    EXPECT_EQ(config.GetDailyReward(0, 1), nullptr) << "a stale cache answers nothing rather than freed days";
    config.weeklyRewards = {WeeklyReward{0, {Day(3, 70)}}};
    config.ResetCache();
    EXPECT_EQ(config.GetRewardItems(0, 3)[0]->Quantity, 70);
    DailyGiftConfigSO copied = copy;
    EXPECT_EQ(copied.GetRewardItems(0, 1)[0]->Quantity, 10) << "a copy keeps its own weeks";
}

}  // namespace
}  // namespace game
