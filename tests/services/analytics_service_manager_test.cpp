#include "services/analytics_service_manager.h"

#include <gtest/gtest.h>

#include "config/remote_data/remote_config_datas.h"
#include "engine/platform/player_prefs.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class AnalyticsServiceManagerTest : public testing::ServicesFixture {};

TEST_F(AnalyticsServiceManagerTest, QueuedPropertiesAndReadinessArriveOnTheMainThread) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    AnalyticsServiceManager::SetUserProperty("energy", "5");  // before the service is available
    int readyCount = 0;
    manager->OnAnalyticsInitialized += engine::Action::Closure([&] { ++readyCount; });
    analytics->SetServerValue(RemoteConfigDatas::kUpdateVersionKey, "{1.0.5(105)}");
    analytics->SetServerValue(RemoteConfigDatas::kHeroIdStartKey, "7");
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "");

    StartAnalytics(*manager);
    manager->StartInitAnalyticsApp();  // a second start does nothing
    host.Step(5);
    EXPECT_EQ(readyCount, 1);
    GrantAnalyticsConsent();
    AnalyticsServiceManager::SetUserProperty("gold", "9");
    EXPECT_EQ(analytics->UserProperties(),
              (std::map<std::string, std::string>{
                  {"allow_personalized_ads", "true"}, {"energy", "5"}, {"gold", "9"}}));
    EXPECT_TRUE(AnalyticsServiceManager::TakePendingUserProperties().empty());  // sent, not queued again
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "{1.0.5(105)}");
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 7);
}

TEST_F(AnalyticsServiceManagerTest, FailingServiceNeverReportsReadiness) {
    analytics->options.fail = true;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    bool ready = false;
    manager->OnAnalyticsInitialized += engine::Action::Closure([&] { ready = true; });
    manager->StartInitAnalyticsApp();
    host.Step(10);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(manager->IsAnalyticsAvailable());
    EXPECT_FALSE(manager->GetRemoteConfigValueComplete());
}

TEST_F(AnalyticsServiceManagerTest, AnswerAfterTheManagerIsGoneIsDropped) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();
    engine::DestroyImmediate(manager->gameObject());
    host.Step(10);  // must not touch the destroyed manager
    EXPECT_FALSE(AnalyticsServiceManager::Instance());
}

TEST(AnalyticsDataVersionTest, DigitsOfTheBundleVersionAndThreeOfTheMasterVersion) {
    struct Case {
        const char* bundleVersion;
        int masterVersion;
        const char* dataVersion;
    };
    const Case cases[] = {{"1.2.3", 7, "123-007"}, {"1.10.2", 12, "1102-012"}, {"2.0", -1, "20-000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsServiceManager::FormatDataVersion(c.bundleVersion, c.masterVersion),
                  c.dataVersion);
    }
}

TEST_F(AnalyticsServiceManagerTest, ANegativeBalanceIsReportedAsZero) {
    AnalyticsServiceManager::TakePendingUserProperties();
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes::Gold, -5);
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(-1);
    EXPECT_EQ(AnalyticsServiceManager::TakePendingUserProperties(),
              (std::vector<AnalyticsServiceManager::UserProperty>{{"gold", "0"}, {"energy", "0"}}));
}

}  // namespace
}  // namespace game
