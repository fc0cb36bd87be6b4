// Energy for rewarded ads: the quota of the local day, the cool-down once it is used up, and device dates
// set back or forth.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "heart_system_fixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::kHeartMorning;

constexpr int64_t kHour = 3600;

// The tests move the device clock and then query the system. The queries also write: they reset a
// finished quota and correct a start time that lies ahead, so saved fields are read after a query.
class HeartRewardedEnergyTest : public testing::HeartSystemFixture {
protected:
    static int Grants() { return DataManager::PlayerData->EnergyRewardedAdCount; }
    // The quota as an older save could hold it: grants counted on that local date, no cool-down.
    static void UseDailyQuota(int grants, const std::string& localDate) {
        // The cool-down start is emptied as well; a value left from an earlier claim would make
        // the wait follow the four hours instead of local midnight.
        DataManager::PlayerData->EnergyRewardedAdCount = grants;
        DataManager::PlayerData->EnergyRewardedAdDateString = localDate;
        DataManager::PlayerData->EnergyRewardedAdCooldownStartTimeString = "";
    }
};

// The cool-down runs from 22:00 to 02:00. At 00:30, 150 of its 240 minutes have passed and 90
// remain, although the local date has already changed.
TEST_F(HeartRewardedEnergyTest, TheSecondGrantStartsAFourHourCoolDownThatALocalMidnightDoesNotEnd) {
    Unlock(1);
    SetUtc(kHeartMorning + 14 * kHour);  // 22:00
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 2);
    ASSERT_TRUE(hearts->TryClaimRewardedEnergy());
    ASSERT_TRUE(hearts->TryClaimRewardedEnergy());
    EXPECT_EQ(Balance(), 3) << "one point a grant";
    EXPECT_EQ(DataManager::PlayerData->EnergyRewardedAdCooldownStartTimeString.value_or(""),
              "2027-01-05 22:00:00");
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 0);
    EXPECT_FALSE(hearts->TryClaimRewardedEnergy());
    EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::FromHours(4));

    SetUtc(kHeartMorning + 16 * kHour + 1800);  // 00:30 the next day
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 0) << "a new local day inside the cool-down";
    EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::FromMinutes(90));

    SetUtc(kHeartMorning + 18 * kHour);  // four hours after the second grant
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 2);
    EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::Zero());
    // No claim was made since the count stood at 2, so the queries above cleared it once the
    // cool-down was over.
    EXPECT_EQ(Grants(), 0);
}

// One grant of two is used at 08:00 on the 5th, so an answer of 2 after either date change would
// be a grant too many.
TEST_F(HeartRewardedEnergyTest, SettingTheDeviceDateBackOrForthAgainGivesNoExtraGrants) {
    Unlock(1);
    ASSERT_TRUE(hearts->TryClaimRewardedEnergy());
    SetUtc(kHeartMorning - 24 * kHour);
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 1) << "a day back resets nothing";
    SetUtc(kHeartMorning);
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 1) << "nor the way back to the same day";

    ASSERT_TRUE(hearts->TryClaimRewardedEnergy());
    ASSERT_EQ(hearts->GetRemainingRewardedEnergyAds(), 0);
    // The start is now 24 hours ahead, which taken literally would mean a wait of 28 hours. The
    // query moves it to the device's now, 08:00 on the 4th, so the wait is the usual four hours
    // and ends at 12:00 that day.
    SetUtc(kHeartMorning - 24 * kHour);
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 0) << "the cool-down is not reopened by a day back";
    EXPECT_EQ(DataManager::PlayerData->EnergyRewardedAdCooldownStartTimeString.value_or(""),
              "2027-01-04 08:00:00")
        << "a start ahead of now counts as now";
    EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::FromHours(4));
    SetUtc(kHeartMorning - 20 * kHour);
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 2) << "four hours on the device's clock";
}

// The day must follow the local date, not the UTC one. At UTC-3:30 local midnight falls at 03:30
// UTC, so the row's last second is already the 6th in UTC while the quota still belongs to the
// 5th.
TEST_F(HeartRewardedEnergyTest, TheDailyQuotaTurnsAtLocalMidnightInEachZone) {
    Unlock(1);
    struct Row {
        const char* zone;
        std::chrono::minutes offset;
        // The local day's last second, as UTC seconds.
        int64_t lastSecond;
        const char* localDate;
    };
    for (const Row& row :
         {Row{"UTC+7", 7h, kHeartMorning + 9 * kHour - 1, "2027-01-05"},
          Row{"UTC-3:30", -(3h + 30min), kHeartMorning + 19 * kHour + 1800 - 1, "2027-01-05"},
          Row{"UTC", 0min, kHeartMorning + 16 * kHour - 1, "2027-01-05"}}) {
        host.clock().SetUtcOffset(row.offset);
        SetUtc(row.lastSecond);
        // The quota is written afresh for each check, since the last query of the previous row has
        // reset the count and moved the date on to the 6th.
        UseDailyQuota(1, row.localDate);
        EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 1) << row.zone << ": the day's last second";
        UseDailyQuota(2, row.localDate);
        EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::FromSeconds(1))
            << row.zone << ": used up without a cool-down waits for local midnight";
        SetUtc(row.lastSecond + 1);
        EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 2) << row.zone << ": local midnight";
        EXPECT_EQ(DataManager::PlayerData->EnergyRewardedAdDateString.value_or(""), "2027-01-06") << row.zone;
    }
}

// Unlock is not called, so the system is still locked and a refused claim must leave the count at
// 0.
TEST_F(HeartRewardedEnergyTest, NoGrantWhileLockedOrWithoutARecord) {
    EXPECT_FALSE(hearts->CanClaimRewardedEnergy()) << "locked";
    EXPECT_FALSE(hearts->TryClaimRewardedEnergy());
    EXPECT_EQ(Grants(), 0);
    DataManager::PlayerData.reset();
    // Without a record both queries return zero. A wait of zero therefore does not by itself mean
    // that an ad can be claimed; the remaining count has to be asked too.
    EXPECT_EQ(hearts->GetRemainingRewardedEnergyAds(), 0);
    EXPECT_EQ(hearts->GetTimeUntilRewardedEnergyReset(), engine::TimeSpan::Zero());
}

}  // namespace
}  // namespace game
