/*
 * Checks which analytics events X2SpeedTracking sends, with which values and in which parameter
 * order. Most tests supply a run through a static context source and read the events back from the
 * fixture. A session opens with the first SpeedOn and closes with the next SpeedOff, so the tests
 * compare the two events for a shared session id and run context. The duration test builds its own
 * host with a fixed frame time instead, because it needs exact fractions of a second between on
 * and off.
 */
#include "services/x2_speed_tracking.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "services/user_behavior_tracker_fixture.h"
#include "support/analytics_ready.h"

namespace game {
namespace {

class X2SpeedTrackingTest : public testing::UserBehaviorTrackerFixture {
protected:
    // The source is static and outlives the test, so it is replaced by an empty one here;
    // otherwise the next test would start inside this test's run.
    ~X2SpeedTrackingTest() override { X2SpeedTracking::SetRunContextSource({}); }

    // The id is captured by value because the closure is called long after this function returns.
    // A later call replaces the source, and an empty id still yields a context, which differs from
    // having no source.
    void InRun(std::string playId) {
        X2SpeedTracking::SetRunContextSource([playId]() -> std::optional<X2SpeedRunContext> {
            return X2SpeedRunContext{.PlayId = playId, .PlayType = "home", .StagePlayNumber = 3};
        });
    }
};

TEST_F(X2SpeedTrackingTest, OneSessionFromOnToOffWithItsRunContext) {
    InRun("play-1");
    // Without an open session, an off is dropped and sends no event.
    X2SpeedTracking::SpeedOff("manual");
    EXPECT_TRUE(EventsNamed("x2_speed_off").empty());

    X2SpeedTracking::SpeedOn("manual");
    // The session is already open, so this on neither sends an event nor replaces the trigger: one
    // on event is expected, with "manual".
    X2SpeedTracking::SpeedOn("after_ad");
    // The run changes while the session is open. The off must still report play-1, so the context
    // has to be the one taken at the on.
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

    // Both events start with these eight names. The lists are compared in order, so a moved
    // parameter fails even if its value is right.
    const std::vector<std::string> runContext = {
        "play_id",   "stage_id",    "stage_number", "stage_config_version",
        "game_mode", "loop_number", "play_type",    "stage_play_number"};
    std::vector<std::string> onOrder = runContext;
    onOrder.insert(onOrder.end(), {"x2_speed_session_id", "ingame_remain", "trigger", "source"});
    std::vector<std::string> offOrder = runContext;
    offOrder.insert(offOrder.end(), {"x2_speed_session_id", "ingame_duration", "ingame_remain", "reason"});
    EXPECT_EQ(ParameterNames("x2_speed_on").front(), onOrder);
    EXPECT_EQ(ParameterNames("x2_speed_off").front(), offOrder);
}

TEST_F(X2SpeedTrackingTest, TheUnlockAndTheAdOfferSendTheirParametersInOrder) {
    // 2^40 seconds do not fit in 32 bits, so the event carries the largest int32, 2147483647. No
    // run source is set yet at this point.
    X2SpeedTracking::Unlock("starter", int64_t{1} << 40);
    InRun("play-1");
    X2SpeedTracking::AdOffer("run_start");
    using Names = std::vector<std::string>;
    EXPECT_EQ(ParameterNames("x2_speed_unlock").front(),
              (Names{"stage_id", "stage_number", "stage_config_version", "stage_play_number", "source",
                     "ingame_remain"}));
    EXPECT_EQ(LastValue("x2_speed_unlock", "ingame_remain"), "2147483647");
    EXPECT_EQ(ParameterNames("x2_speed_ad_offer").front(),
              (Names{"play_id", "stage_id", "stage_number", "stage_config_version", "game_mode",
                     "stage_play_number", "status"}));
}

TEST_F(X2SpeedTrackingTest, AdOffersNeedARunWithAPlayId) {
    // Two ways of having no usable run: no source at all, then a source whose play id is empty.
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

struct DurationCase {
    const char* name;
    // Counts host frames of 0.25 s each, so 10 stands for 2.5 s.
    int quarterSeconds;
    const char* reported;
};

class X2SpeedDurationTest : public ::testing::TestWithParam<DurationCase> {};

// Half seconds round to the even neighbour.
TEST_P(X2SpeedDurationTest, TheDurationIsRoundedHalfToEven) {
    // A quarter is exact in binary floating point, so the frames add up to a true half second and
    // the tie is really reached.
    engine::TestHost host{engine::TestHostOptions{.frameSeconds = 0.25f}};
    auto analytics = std::make_shared<engine::SandboxAnalytics>();
    engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
    testing::StartAnalyticsGranted(host);
    X2SpeedTracking::SpeedOn("manual");
    host.Step(GetParam().quarterSeconds);
    X2SpeedTracking::SpeedOff("manual");
    // Other events may be in the log as well, so the count of two is taken after filtering by
    // prefix.
    std::vector<engine::SandboxAnalytics::LoggedEvent> x2;
    for (const auto& event : analytics->Events())
        if (event.name.starts_with("x2_speed_")) x2.push_back(event);
    ASSERT_EQ(x2.size(), 2u);
    const auto& on = x2[0];
    const auto& off = x2[1];
    EXPECT_EQ(off.parameters.at("ingame_duration"), GetParam().reported);
    EXPECT_EQ(off.parameters.at("stage_play_number"), on.parameters.at("stage_play_number"));
    EXPECT_EQ(off.parameters.at("game_mode"), "normal") << "the context of its on";
}

// 2.5 must give 2 and 3.5 must give 4. Rounding halves up would report 3 for the first, and
// truncation would report 3 for the second, so the pair rules out both.
INSTANTIATE_TEST_SUITE_P(Durations, X2SpeedDurationTest,
                         ::testing::Values(DurationCase{"TwoAndAHalf", 10, "2"},
                                           DurationCase{"ThreeAndAHalf", 14, "4"},
                                           DurationCase{"None", 0, "0"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace game
