#include "frontend/ad_placeholder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/test_host.h"

namespace frontend {
namespace {

// While an ad is on screen it takes every press; only a release on its close button (the top right
// square of a 540 x 960 screen, 27 to 81 pixels in from the corner) closes it.
TEST(AdPlaceholderTest, AnAdOnScreenTakesEveryPressAndItsCloseButtonClosesIt) {
    engine::TestHost host;
    const auto network = std::make_shared<engine::SandboxAdMediation>();
    engine::OutsideServices::Install(std::shared_ptr<engine::AdMediationService>(network));
    const engine::Vector2 screen{540, 960};
    EXPECT_FALSE(AdPlaceholderTakesPress({500, 900}, screen, true)) << "no ad: the screen's own press";

    network->Script("A", {.loadFrames = 1, .hideAtFrame = 100});
    network->Interstitials().Load("A");
    host.Step(2);
    network->Interstitials().Show("A");
    host.Step(2);
    ASSERT_TRUE(network->ShowingAd());
    EXPECT_TRUE(AdPlaceholderTakesPress({270, 480}, screen, true)) << "the middle of the ad";
    EXPECT_TRUE(AdPlaceholderTakesPress({500, 920}, screen, false)) << "a press on the button";
    EXPECT_TRUE(network->ShowingAd()) << "a press alone does not close";
    EXPECT_TRUE(AdPlaceholderTakesPress({270, 480}, screen, true));
    EXPECT_TRUE(network->ShowingAd()) << "a release away from the button does not close";
    EXPECT_TRUE(AdPlaceholderTakesPress({500, 920}, screen, true));
    EXPECT_FALSE(network->ShowingAd()) << "the release on the button closes the ad";
    EXPECT_FALSE(AdPlaceholderTakesPress({500, 920}, screen, true));
}

}  // namespace
}  // namespace frontend
