// The daily quota of end-of-run rewarded videos.
#include "progression/end_game/end_game_rewarded_ad_quota.h"

#include <gtest/gtest.h>

#include <chrono>

#include "config/remote_data/remote_config_datas.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A fresh save on 2026-01-01 23:00 UTC.
class EndGameRewardedAdQuotaTest : public ::testing::Test {
protected:
    EndGameRewardedAdQuotaTest() {
        // One hour before midnight UTC, so that a short advance of the clock crosses into the next
        // day.
        host_.clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{23});
        DataManager::PlayerData.emplace();
    }
    ~EndGameRewardedAdQuotaTest() override { DataManager::PlayerData.reset(); }

    // Writes the limit where the remote configuration getter reads it. The tests change it and see
    // the effect on the next call, without any reload.
    static void StoreLimit(int limit) {
        engine::PlayerPrefs::SetInt(RemoteConfigDatas::EndGameRewardedAdsDailyLimitKey, limit);
    }

    engine::TestHost host_;
};

TEST_F(EndGameRewardedAdQuotaTest, TwoViewsADayThenNoneUntilTheNextUtcDay) {
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), 2) << "the default limit";
    for (int view = 0; view < 2; ++view) {
        // The check and the recording are separate calls: asking does not use up a view, only
        // recording does.
        ASSERT_TRUE(EndGameRewardedAdQuota::CanWatch()) << view;
        EndGameRewardedAdQuota::RecordCompletedView();
    }
    EXPECT_FALSE(EndGameRewardedAdQuota::CanWatch());
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), 0);
    EXPECT_EQ(DataManager::PlayerData->EndGameRewardedAdDateUtcString, "2026-01-01");

    // 23:00 plus two hours is 01:00 on 2 January. The stored count is still 2, but it belongs to
    // the previous date, so the full quota is back even before a new view is recorded.
    host_.clock().Advance(std::chrono::hours{2});
    EXPECT_TRUE(EndGameRewardedAdQuota::CanWatch());
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), 2);
    EndGameRewardedAdQuota::RecordCompletedView();
    EXPECT_EQ(DataManager::PlayerData->EndGameRewardedAdDateUtcString, "2026-01-02");
    EXPECT_EQ(DataManager::PlayerData->EndGameRewardedAdCount, 1) << "the new day counts afresh";
}

TEST_F(EndGameRewardedAdQuotaTest, ANegativeStoredLimitReadsTwoAndZeroIsUnlimited) {
    // A negative setting falls back to the default of 2, whereas 0 is a valid value that lifts the
    // limit. The two must not be treated alike.
    StoreLimit(-7);
    EXPECT_EQ(RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit(), 2);
    EXPECT_FALSE(EndGameRewardedAdQuota::IsUnlimited());

    StoreLimit(0);
    EXPECT_TRUE(EndGameRewardedAdQuota::IsUnlimited());
    // Three views are one more than the default limit would allow, so a limit still applied would
    // show in the next check.
    for (int view = 0; view < 3; ++view) EndGameRewardedAdQuota::RecordCompletedView();
    EXPECT_TRUE(EndGameRewardedAdQuota::CanWatch());
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), EndGameRewardedAdQuota::kUnlimitedRemainingViews);
    EXPECT_EQ(DataManager::PlayerData->EndGameRewardedAdCount, 0) << "unlimited views are not recorded";
}

TEST_F(EndGameRewardedAdQuotaTest, AStoredNegativeCountCountsAsNoViews) {
    // The date is today's, so the count is really used and not discarded as old. Taken literally,
    // -4 would leave 6 views; read as 0 it leaves 2, and the next recording stores 1, not -3.
    DataManager::PlayerData->EndGameRewardedAdDateUtcString = "2026-01-01";
    DataManager::PlayerData->EndGameRewardedAdCount = -4;
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), 2);
    EndGameRewardedAdQuota::RecordCompletedView();
    EXPECT_EQ(DataManager::PlayerData->EndGameRewardedAdCount, 1);
}

TEST_F(EndGameRewardedAdQuotaTest, WithoutPlayerDataNoVideoIsOffered) {
    DataManager::PlayerData.reset();
    EXPECT_FALSE(EndGameRewardedAdQuota::CanWatch());
    EXPECT_EQ(EndGameRewardedAdQuota::GetRemainingViews(), 0);
    // Must return without a save to write to; reaching the next line is the check.
    EndGameRewardedAdQuota::RecordCompletedView();
    const engine::DateTime now = engine::DateTime::UtcNow();
    PlayerData data;
    // This overload takes the limit as given and refuses -1. The fallback of negative values to 2
    // belongs to the configuration getter, so code passing its own limit does not get it.
    EXPECT_FALSE(EndGameRewardedAdQuota::IsQuotaAvailable(&data, -1, now));
    EXPECT_TRUE(EndGameRewardedAdQuota::IsQuotaAvailable(&data, 0, now));
}

}  // namespace
}  // namespace game
