#include "services/x2_speed_tracking.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/sandbox_ad_mediation.h"
#include "services/ad_mediation_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class X2SpeedTrackingTest : public testing::ServicesFixture {
protected:
    ~X2SpeedTrackingTest() override { X2SpeedTracking::SetRunContextSource({}); }

    void InRun(std::string playId) {
        X2SpeedTracking::SetRunContextSource([playId]() -> std::optional<X2SpeedRunContext> {
            return X2SpeedRunContext{.PlayId = playId, .PlayType = "home", .StagePlayNumber = 3};
        });
    }
};

TEST_F(X2SpeedTrackingTest, OneSessionFromOnToOffWithItsRunContext) {
    InRun("play-1");
    X2SpeedTracking::SpeedOff("manual");
    EXPECT_TRUE(EventsNamed("x2_speed_off").empty());

    X2SpeedTracking::SpeedOn("manual");
    X2SpeedTracking::SpeedOn("after_ad");
    InRun("play-2");
    X2SpeedTracking::SpeedOff("depleted");
    X2SpeedTracking::SpeedOff("run_end");

    const auto on = EventsNamed("x2_speed_on");
    const auto off = EventsNamed("x2_speed_off");
    ASSERT_EQ(on.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(on[0].parameters.at("trigger"), "manual");
    EXPECT_EQ(on[0].parameters.at("source"), "unlock");
    EXPECT_EQ(off[0].parameters.at("reason"), "depleted");
    EXPECT_EQ(off[0].parameters.at("play_id"), "play-1");
    EXPECT_EQ(off[0].parameters.at("x2_speed_session_id"), on[0].parameters.at("x2_speed_session_id"));
    EXPECT_EQ(on[0].parameters.at("x2_speed_session_id").size(), 36u);
    EXPECT_FALSE(X2SpeedTracking::HasActiveSession());
}

TEST_F(X2SpeedTrackingTest, AdOffersNeedARunWithAPlayId) {
    X2SpeedTracking::AdOffer("run_start");
    InRun("");
    X2SpeedTracking::AdOffer("run_start");
    EXPECT_TRUE(EventsNamed("x2_speed_ad_offer").empty());

    InRun("play-1");
    X2SpeedTracking::AdOffer("depleted");
    const auto offers = EventsNamed("x2_speed_ad_offer");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].parameters.at("status"), "depleted");
    EXPECT_EQ(offers[0].parameters.at("stage_play_number"), "3");
}

TEST_F(X2SpeedTrackingTest, SecondsAreClampedToThe32BitRange) {
    EXPECT_EQ(X2SpeedTracking::ToSeconds(-4), 0);
    EXPECT_EQ(X2SpeedTracking::ToSeconds(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace game
