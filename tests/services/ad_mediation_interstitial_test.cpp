// The interstitial requests of the ad manager: the close callback comes once the ad has closed, and at once
// when none can show.
#include <gtest/gtest.h>

#include <memory>

#include "core/time/game_time_manager.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/test_host.h"
#include "services/ad_mediation_manager.h"

namespace game::testing {
namespace {

class AdMediationInterstitialTest : public ::testing::Test {
protected:
    AdMediationInterstitialTest() {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        engine::OutsideServices::Install(ads);
    }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxAdMediation> ads = std::make_shared<engine::SandboxAdMediation>();
    int closed = 0;
    engine::Action onClosed = engine::Action::Closure([this] { ++closed; });
};

TEST_F(AdMediationInterstitialTest, BeforeTheServiceIsReadyTheCallbackRunsAtOnce) {
    BaseAdManager* manager = AdMediationManager::Instance();
    EXPECT_FALSE(manager->RequestShowInterstitial("ad_inter", onClosed));
    EXPECT_EQ(closed, 0);
    manager->TryRequestShowInterstitial("ad_inter", onClosed);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->ShownCount(), 0);
}

TEST_F(AdMediationInterstitialTest, AShownInterstitialCallsBackOnceItHasClosed) {
    BaseAdManager* manager = AdMediationManager::Instance();
    host.Step(5);
    manager->TryRequestShowInterstitial("ad_inter", onClosed);
    EXPECT_EQ(closed, 0);
    host.Step(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->ShownCount(), 1);
}

// A failure after the request was taken used to be a way for a waiting flow never to resume.
TEST_F(AdMediationInterstitialTest, AnInterstitialThatFailsStillCallsBack) {
    BaseAdManager* manager = AdMediationManager::Instance();
    host.Step(5);
    ads->options.fail = true;
    manager->TryRequestShowInterstitial("ad_inter", onClosed);
    host.Step(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->ShownCount(), 0);
}

}  // namespace
}  // namespace game::testing
