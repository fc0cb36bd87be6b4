// The analytics manager's remote configuration: defaults, fetch and activation, the readers, the
// campaign overrides and the weekend sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote_data/remote_config_datas.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/date_time.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_service_manager.h"
#include "services/attribution_manager.h"
#include "services/remote_show_inter_lose_game.h"
#include "services/services_fixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Starts each test with empty stored preferences and a sandbox that gives its answers on the main
// thread, while the host is stepped. Tests either run the manager's whole start-up or use
// ReadFetched to go straight to the readers. The destructor clears the preferences, the clock and
// the player data, because these are static and would reach the next test.
// AttributionManager::CAMPAIGN and the revenue cap are not among them, so a test that changes them
// resets them itself.
class AnalyticsRemoteConfigTest : public testing::ServicesFixture {
protected:
    AnalyticsRemoteConfigTest() {
        PlayerPrefs::DeleteAll();
        analytics->options.delivery = engine::SandboxDelivery::MainThread;
    }
    ~AnalyticsRemoteConfigTest() override {
        PlayerPrefs::DeleteAll();
        engine::DateTime::SetNowProvider(nullptr, nullptr);
        DataManager::PlayerData.reset();
    }

    // The server's values fetched, activated and read by the manager's readers.
    void ReadFetched(AnalyticsServiceManager& manager,
                     const std::vector<std::pair<const char*, const char*>>& values) {
        // Goes round the manager's own fetch and retry logic: the sandbox is told to fetch and
        // activate directly, and the readers are then run by hand. Each step waits answerFrames
        // frames, because the answer of the fetch has to be in before activation. Several calls in
        // one test build on each other, as values stored by an earlier call stay in the
        // preferences.
        for (const auto& [key, value] : values) analytics->SetServerValue(key, value);
        analytics->FetchRemoteConfig({});
        host.Step(analytics->options.answerFrames);
        analytics->ActivateRemoteConfig({});
        host.Step(analytics->options.answerFrames);
        manager.OnGetRemoteValueComplete();
    }

    static void SetToday(int year, int month, int day) {
        // The clock stands at noon of the given day, so the date cannot change while the test
        // runs.
        engine::DateTime::SetNowProvider(
            [=] { return engine::DateTime(year, month, day, 12, 0, 0).ToTimePoint(); }, [] { return 0; });
    }
};

TEST_F(AnalyticsRemoteConfigTest, AFreshInstallReadsEveryDefault) {
    // The manager is added but not started and nothing is fetched, so with empty preferences each
    // getter has to fall back on its default.
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    EXPECT_EQ(AnalyticsServiceManager::GetWeekendSaleDaysValue(), "0,5,6");
    EXPECT_EQ(AnalyticsServiceManager::GetWeekendSaleTypeValue(), 1);
    EXPECT_EQ(manager->GetRemoteInterstitialAfterRewardValue(), 180);
    EXPECT_EQ(manager->GetRemoteLevelShowInterAdsValue(), 0);
    EXPECT_EQ(manager->GetRemoteInterstitialIntervalValue(), "");
    EXPECT_EQ(manager->GetRemoteInterLoseGame(), "");
    EXPECT_EQ(AnalyticsServiceManager::GetRemoteHeartRecoverTimeValue(), 1800);
    EXPECT_EQ(AnalyticsServiceManager::GetRemoteStartHeartSystemLevelValue(), 999999);
    EXPECT_EQ(AnalyticsServiceManager::GetRemoteRateUsStartLevelValue(), 6);
    EXPECT_EQ(AnalyticsServiceManager::GetRemoteRateUsRoutineValue(), 10);
    EXPECT_EQ(AnalyticsServiceManager::GetLevelStartLoopCampaignValue(), 41);
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "");
    EXPECT_FLOAT_EQ(AnalyticsServiceManager::GetRemoteNetIAPValue(), 0.8f);
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 4);
    EXPECT_EQ(RemoteConfigDatas::GetEndGameRewardedAdsDailyLimit(), 2);
    // The argument is the factor the caller would use otherwise. It comes back unchanged, as no
    // remote factor is in force on a fresh install.
    EXPECT_EQ(RemoteConfigDatas::ResolveX2SpeedFactor(2), 2);
    EXPECT_TRUE(RemoteConfigDatas::IsX2TutorialEnabled());
    // There is no campaign table until a fetched one has been read, so callers have to expect
    // null.
    EXPECT_EQ(manager->GetUserCampRemoteConfig(), nullptr);
}

TEST_F(AnalyticsRemoteConfigTest, TheDefaultsAreRegisteredInOrderAndTheCachedCapBeforeAnyFetchEnds) {
    // Has to be stored before the manager starts, since start-up reads the cached cap. 2.71828
    // comes out as 2.7183, rounded to four decimals.
    PlayerPrefs::SetFloat(RemoteConfigDatas::EcpmCapAndroidKey, 2.71828f);
    // Slows the answers down, so that the state before the first fetch can be observed.
    analytics->options.answerFrames = 5;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();
    ASSERT_TRUE(host.StepUntil([&] { return manager->IsAnalyticsAvailable(); }, 30));
    EXPECT_DOUBLE_EQ(AdRevenueCap::Cap(), 2.7183);
    // With no fetch made yet, the cap above can only come from the stored preference.
    EXPECT_EQ(analytics->FetchCount(), 0);

    ASSERT_TRUE(host.StepUntil([&] { return manager->GetRemoteConfigValueComplete(); }, 60));
    std::vector<std::string> keys;
    for (const auto& [key, value] : analytics->RemoteDefaults()) keys.push_back(key);
    // Both the set of keys and their order are fixed here, so a new default has to be added at its
    // place in this list.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "inter_after_reward", "net_iap", "heart_recover_time", "user_camp",
                        "ecpm_cap_android", "Hero_ID_Start", "weekend_sale_days", "weekend_sale_type",
                        "endgame_rewarded_ads_daily_limit", "x2_speed_ab_enabled", "x2_speed_factor",
                        "x2_tutorial_enabled", "x2_timed_release_date", "inter_ads_interval_android",
                        "level_show_inter_ads_android", "inter_lose_game_android", "update_version"}));
    // No server value was set, so the service answers with the registered default.
    EXPECT_EQ(analytics->GetRemoteValue("x2_speed_factor").StringValue(), "1.5");
}

TEST_F(AnalyticsRemoteConfigTest, FetchedValuesAreStoredWithinTheirRules) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    struct NetIap {
        const char* fetched;
        float stored;
    };
    // A value above the range ends as 0.8 and one below it as 0.1. Text that is no number gives
    // the default 0.8 and is stored as well.
    for (const NetIap& c :
         {NetIap{"0.95", 0.8f}, NetIap{"0.05", 0.1f}, NetIap{"abc", 0.8f}, NetIap{"0.5", 0.5f}}) {
        ReadFetched(*manager, {{"net_iap", c.fetched}});
        // The fallback -1 cannot be a stored value, so a key that was never written would show up.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("net_iap", -1), c.stored) << c.fetched;
        EXPECT_FLOAT_EQ(RemoteConfigDatas::NetIAPValue, 0.8f) << "the class-wide value stays";
    }

    struct Speed {
        const char* enabled;
        const char* factor;
        float resolved;
    };
    // 3.5 is refused and the caller's 2.0 stays, 3.0 is taken over, and the same 3.0 has no effect
    // while the switch is false.
    for (const Speed& c :
         {Speed{"true", "3.5", 2.0f}, Speed{"true", "3.0", 3.0f}, Speed{"false", "3.0", 2.0f}}) {
        ReadFetched(*manager, {{"x2_speed_ab_enabled", c.enabled}, {"x2_speed_factor", c.factor}});
        EXPECT_EQ(RemoteConfigDatas::ResolveX2SpeedFactor(2.0f), c.resolved) << c.enabled << " " << c.factor;
    }

    // A refused hero id is not written at all, so the getter falls back on 4. The daily limit
    // below behaves differently: -1 is replaced by 2, and that 2 is stored.
    for (const char* refused : {"0", "-3"}) {
        ReadFetched(*manager, {{"Hero_ID_Start", refused}});
        EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 4) << refused;
        EXPECT_FALSE(PlayerPrefs::HasKey("Hero_ID_Start"));
    }
    ReadFetched(*manager, {{"Hero_ID_Start", "6"}, {"endgame_rewarded_ads_daily_limit", "-1"}});
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("endgame_rewarded_ads_daily_limit", -7), 2);

    ReadFetched(*manager, {{"update_version", "{1.0.5(105)}"}, {"ecpm_cap_android", "1.75"}});
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "{1.0.5(105)}");
    EXPECT_DOUBLE_EQ(AdRevenueCap::Cap(), 1.75);
    // An empty version deletes the stored key instead of storing an empty text. An unreadable cap
    // goes back to the default 2.5 and does not keep the 1.75 from the previous fetch.
    ReadFetched(*manager, {{"update_version", ""}, {"ecpm_cap_android", "x"}});
    EXPECT_FALSE(PlayerPrefs::HasKey("update_version"));
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "");
    EXPECT_DOUBLE_EQ(AdRevenueCap::Cap(), 2.5);
    // The cap is static and the fixture's destructor leaves it alone, so later tests would
    // otherwise start from what this one set.
    AdRevenueCap::ResetStatics();
}

TEST_F(AnalyticsRemoteConfigTest, AConversionErrorLeavesItsStoredKeyAndTheLaterReadersRun) {
    // Differs from the default 180, so the check below can tell a kept value from a fallback.
    PlayerPrefs::SetInt("inter_after_reward", 90);
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    // Has to exist before the fetched values are read, or the error line would not be captured.
    engine::LogCapture log;
    ReadFetched(*manager, {{"inter_after_reward", "abc"}, {"level_show_inter_ads_android", "12"}});
    EXPECT_EQ(manager->GetRemoteInterstitialAfterRewardValue(), 90);
    // This key is read after the failing one, so its value 12 shows that the error did not end the
    // run of readers.
    EXPECT_EQ(manager->GetRemoteLevelShowInterAdsValue(), 12);
    EXPECT_TRUE(manager->GetRemoteConfigValueComplete());
    int errors = 0;
    // Each matching line adds 1, so the total also catches an error that is logged more than once.
    for (const auto& line : log.Lines())
        errors += line.text.find("inter_after_reward not read") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(AnalyticsRemoteConfigTest, FiveFailedFetchesKeepTheStoredValuesForTheLaunch) {
    PlayerPrefs::SetFloat("net_iap", 0.5f);
    // The server value differs from the stored 0.5, so it would be noticed if it came through in
    // spite of the failures.
    analytics->SetServerValue("net_iap", "0.3");
    analytics->failingFetches = 5;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();
    ASSERT_TRUE(host.StepUntil([&] { return analytics->FetchCount() == 5; }, 60 * 10));
    // 180 more frames give a sixth attempt time to appear; the count must stay at 5.
    host.Step(60 * 3);
    EXPECT_EQ(analytics->FetchCount(), 5);
    // Activation follows a successful fetch, so none is tried here and the configuration never
    // counts as complete.
    EXPECT_EQ(analytics->ActivationCount(), 0);
    EXPECT_FALSE(manager->GetRemoteConfigValueComplete());
    EXPECT_FLOAT_EQ(AnalyticsServiceManager::GetRemoteNetIAPValue(), 0.5f);
}

TEST_F(AnalyticsRemoteConfigTest, AThrottledFetchIsRetriedAndAnActivationFailingTwiceToo) {
    analytics->SetServerValue("net_iap", "0.3");
    analytics->throttledFetches = 1;
    analytics->failingActivations = 2;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();
    ASSERT_TRUE(host.StepUntil([&] { return manager->GetRemoteConfigValueComplete(); }, 60 * 10));
    // One throttled fetch and one that succeeds make 2. Two failed activations and a good one make
    // 3, so a failed activation is tried again without a new fetch.
    EXPECT_EQ(analytics->FetchCount(), 2);
    EXPECT_EQ(analytics->ActivationCount(), 3);
    EXPECT_FLOAT_EQ(AnalyticsServiceManager::GetRemoteNetIAPValue(), 0.3f);
}

TEST_F(AnalyticsRemoteConfigTest, TheFirstCampaignKeyContainedWinsAndOverridesApplyWithinTheirRules) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    ReadFetched(*manager, {{"user_camp", R"({"UserCamps": {"push": {"inter_after_reward_time": 60},
                                             "summer_push": {"inter_after_reward_time": 30}}})"},
                           {"inter_after_reward", "200"}});
    // Summer_Push_US contains both keys when case is ignored. The first one in the table wins,
    // even though summer_push is the longer match.
    EXPECT_EQ(manager->FindMatchingCampaignKey("Summer_Push_US"), "push");
    EXPECT_EQ(manager->FindMatchingCampaignKey("winter"), std::nullopt);
    EXPECT_EQ(manager->FindMatchingCampaignKey(""), std::nullopt);

    struct Case {
        const char* userCamp;
        std::optional<std::string> campaign;
        int afterReward;
        std::string interval;
    };
    // The first row overrides both values. In the second, 0 and an empty text count as no
    // override, so the fetched 200 and 1:99 apply. In the last two the table has an entry, but
    // there is no campaign, or it is Unknown, and nothing matches. The 200 comes from the fetch at
    // the start of the test.
    const Case cases[] = {
        {R"({"UserCamps": {"summer_push": {"inter_after_reward_time": 60, "interval_inter_ads_android": "1:30"}}})",
         "Summer_Push_US", 60, "1:30"},
        {R"({"UserCamps": {"summer_push": {"inter_after_reward_time": 0, "interval_inter_ads_android": ""}}})",
         "Summer_Push_US", 200, "1:99"},
        {R"({"UserCamps": {"summer_push": {"inter_after_reward_time": 60}}})", std::nullopt, 200, "1:99"},
        {R"({"UserCamps": {"summer_push": {"inter_after_reward_time": 60}}})", "Unknown", 200, "1:99"},
    };
    for (const Case& c : cases) {
        AttributionManager::CAMPAIGN = c.campaign;
        ReadFetched(*manager, {{"user_camp", c.userCamp}, {"inter_ads_interval_android", "1:99"}});
        EXPECT_EQ(manager->GetRemoteInterstitialAfterRewardValue(), c.afterReward) << c.userCamp;
        EXPECT_EQ(manager->GetRemoteInterstitialIntervalValue(), c.interval) << c.userCamp;
    }

    // Text of another shape leaves the last campaign table and its stored text in force.
    AttributionManager::CAMPAIGN = "summer_push";
    // The text of the last row above, whose summer_push entry gives 60. With the campaign now set
    // to that key, 60 is in force before the bad texts arrive.
    const std::string stored = PlayerPrefs::GetString("user_camp");
    // Three ways to fail: no JSON at all, UserCamps that is not an object, and a field of the
    // wrong type inside an entry. Each must be refused as a whole.
    for (const char* bad :
         {"not json", R"({"UserCamps": 3})", R"({"UserCamps": {"a": {"inter_after_reward_time": "x"}}})"}) {
        ReadFetched(*manager, {{"user_camp", bad}});
        EXPECT_EQ(PlayerPrefs::GetString("user_camp"), stored) << bad;
        EXPECT_EQ(manager->GetRemoteInterstitialAfterRewardValue(), 60) << bad;
    }
    // The campaign is static and would otherwise apply its overrides in later tests.
    AttributionManager::CAMPAIGN.reset();
}

TEST_F(AnalyticsRemoteConfigTest, TheLoseStreakRuleTakesTheCampaignsOverride) {
    // The rule is checked against a player, here a new account whose progress is raised to 3.
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    DataManager::PlayerData->LevelProgress = 3;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();  // installs the rule's source
    ReadFetched(*manager, {{"user_camp", R"({"UserCamps": {"summer": {"inter_lose_game_android": "1:2"}}})"},
                           {"inter_lose_game_android", "1:5"}});
    // With the general rule 1:5 two losses in a row are too few to show an ad. The campaign's 1:2
    // lets the same streak through.
    EXPECT_FALSE(RemoteShowInterLoseGame::CheckShowAds(2));
    // Set after the fetch and without another one, so the override is looked up when the rule is
    // checked and not when the configuration is read.
    AttributionManager::CAMPAIGN = "summer_2025";
    EXPECT_TRUE(RemoteShowInterLoseGame::CheckShowAds(2));
    AttributionManager::CAMPAIGN.reset();
}

TEST_F(AnalyticsRemoteConfigTest, WeekendDaysAreTheTrimmedIntegerPartsAndSevenIsSunday) {
    // Gives Friday, Saturday and Sunday: the spaces around 6 are trimmed, x is skipped without
    // spoiling the rest, and 7 means Sunday just as 0 does in the default 0,5,6.
    PlayerPrefs::SetString("weekend_sale_days", "5, 6 ,x,7");
    // 2024-01-07 is a Sunday.
    const bool expected[] = {true, false, false, false, false, true, true};
    for (int day = 0; day < 7; ++day) {
        SetToday(2024, 1, 7 + day);
        EXPECT_EQ(AnalyticsServiceManager::IsTodayWeekendSaleDay(), expected[day]) << day;
    }
    // An empty stored text means no sale days at all; it does not bring the default days back.
    PlayerPrefs::SetString("weekend_sale_days", "");
    EXPECT_FALSE(AnalyticsServiceManager::IsTodayWeekendSaleDay());
}

TEST_F(AnalyticsRemoteConfigTest, WeeksAreCountedFromMonday2024AndTypeTwoEndsWithTheWeeksPurchase) {
    // The last second of Sunday still belongs to week 0 and the next midnight starts week 1. For
    // 2025-01-01, 366 days have passed since 2024-01-01, and 366 / 7 rounds down to 52.
    EXPECT_EQ(AnalyticsServiceManager::WeekIdOf(engine::DateTime(2024, 1, 7, 23, 59, 59)), 0);
    EXPECT_EQ(AnalyticsServiceManager::WeekIdOf(engine::DateTime(2024, 1, 8)), 1);
    EXPECT_EQ(AnalyticsServiceManager::WeekIdOf(engine::DateTime(2025, 1, 1)), 52);

    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    // No sale days are stored in this test, so the default 0,5,6 applies and Saturday, day 6, is a
    // sale day.
    SetToday(2024, 1, 13);  // a Saturday of week 1
    EXPECT_EQ(AnalyticsServiceManager::GetCurrentWeekId(), 1);
    struct Case {
        int type;
        int boughtWeek;
        bool active;
    };
    // 2818 is a week number of the device-date count this one replaced: it never matches.
    for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}, Case{2, 1, false}, Case{2, 0, true},
                          Case{2, 2818, true}, Case{5, 1, true}}) {
        PlayerPrefs::SetInt("weekend_sale_type", c.type);
        DataManager::PlayerData->LastWeekBoughtWeekendSale = c.boughtWeek;
        EXPECT_EQ(AnalyticsServiceManager::IsWeekendSaleActive(), c.active) << c.type << " " << c.boughtWeek;
    }
    PlayerPrefs::SetInt("weekend_sale_type", 2);
    DataManager::PlayerData->LastWeekBoughtWeekendSale = 1;
    // Day 14 after the start gives week 14 / 7 = 2, so the purchase of week 1 no longer blocks the
    // sale; the weekday alone does.
    SetToday(2024, 1, 15);  // Monday: no sale day
    EXPECT_FALSE(AnalyticsServiceManager::IsWeekendSaleActive());
    SetToday(2024, 1, 19);  // the next Friday, week 2
    EXPECT_TRUE(AnalyticsServiceManager::IsWeekendSaleActive());
}

}  // namespace
}  // namespace game
