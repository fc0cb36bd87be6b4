/*
 * Runs TrackingFirstLogin against sandbox services and checks what it leaves behind: user
 * properties, stored preferences, the login event and the account's segment. The fixture supplies
 * an attribution service whose device id a test can change and a new account with chosen stage
 * numbers. Each test starts analytics and grants consent before the login call, then reads the
 * results from the analytics recorder and the preferences.
 */
#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/sandbox_attribution.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

class TrackingFirstLoginTest : public ServicesFixture {
protected:
    TrackingFirstLoginTest() {
        engine::OutsideServices::Install(attribution);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // With the displayed level at 6, the login reports stage 6 as unlocked and stage 5 as the
        // highest started. The attempt of -2 below is there to be raised to 0.
        DataManager::PlayerData->LevelDisplay = 6;
        DataManager::PlayerData->StageAttempt = -2;
    }
    ~TrackingFirstLoginTest() override { DataManager::PlayerData.reset(); }

    // Kept by the fixture as well as installed, so a test can still change the device id after the
    // service is in place.
    std::shared_ptr<engine::SandboxAttribution> attribution = std::make_shared<engine::SandboxAttribution>();
};

TEST_F(TrackingFirstLoginTest, SetsTheLaunchPropertiesAndCountsTheLogin) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    StartAnalytics(*manager);
    GrantAnalyticsConsent();
    // A stored count of 2 shows that the login adds one to the old value, giving 3, instead of
    // starting again at 1.
    engine::PlayerPrefs::SetInt("login_time", 2);
    // An empty device id is replaced by "Unknown", and that text must reach both the user property
    // and the stored preference.
    attribution->deviceId = "";

    manager->TrackingFirstLogin();
    host.Step(10);

    auto properties = analytics->UserProperties();
    EXPECT_EQ(properties["highest_stage_start"], "5");
    EXPECT_EQ(properties["highest_stage_unlock"], "6");
    EXPECT_EQ(properties["stage_attempt"], "0");
    EXPECT_EQ(properties["adjust_device_id"], "Unknown");
    EXPECT_EQ(engine::PlayerPrefs::GetString("adjust_device_id", ""), "Unknown");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("login_time", 0), 3);
    ASSERT_FALSE(analytics->Events().empty());
    EXPECT_EQ(analytics->Events().front().name, "login");
}

TEST_F(TrackingFirstLoginTest, ResolvesTheSegmentOfTheAccountAndReportsIt) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    StartAnalytics(*manager);
    GrantAnalyticsConsent();
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->UserSegmentConfig = std::make_shared<UserSegmentConfigSO>();
    UserSegmentRule early;
    early.SegmentName = "early";
    early.StartDate = {true, 2025, 1, 1};
    // The end date covers its whole day: an account created at 23:59:59 on 31 January belongs to
    // the segment, and one created a second later does not.
    early.EndDate = {true, 2025, 1, 31};
    holder->UserSegmentConfig->Config.Rules = {early};
    // Connects the segment result to analytics; without a tracker the holder would have no route
    // to the segment_exp property.
    ConfigHolder::SetSegmentTracker(&AnalyticsServiceManager::TrackUserSegment);
    DataManager::PlayerData->CreateTimeString = "2025-01-31 23:59:59";

    manager->TrackingFirstLogin();
    EXPECT_EQ(holder->ActiveUserSegmentName(), "early");
    EXPECT_EQ(analytics->UserProperties()["segment_exp"], "early");

    // A second login in the same session resolves the segment again. With no matching rule the
    // holder has no active name, but analytics gets "default", so the old "early" does not linger.
    DataManager::PlayerData->CreateTimeString = "2025-02-01 00:00:00";
    manager->TrackingFirstLogin();
    EXPECT_EQ(holder->ActiveUserSegmentName(), std::nullopt);
    EXPECT_EQ(analytics->UserProperties()["segment_exp"], "default");
    // The tracker is static and has to be removed by hand. The checks above are EXPECTs, which let
    // the test reach this line even when one fails.
    ConfigHolder::SetSegmentTracker(nullptr);
}

}  // namespace
}  // namespace game::testing
