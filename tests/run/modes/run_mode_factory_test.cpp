/*
 * Checks that the factory builds a separate campaign mode on each call, gives null for a type
 * value it does not list, and still yields a tracking context when there is no mode.
 */
#include "run/modes/run_mode_factory.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RunModeFactoryTest, MakesANewCampaignModeOnEveryCallAndNothingForAnUnlistedType) {
    const auto first = RunModeFactory::Get(RunModeType::Campaign);
    const auto second = RunModeFactory::Get(RunModeType::Campaign);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->type, RunModeType::Campaign);
    EXPECT_NE(dynamic_cast<CampaignRunMode*>(first.get()), nullptr);
    // The cast forces the value 1 into the enum; the factory must answer null here and not fall
    // back to a campaign mode.
    EXPECT_EQ(RunModeFactory::Get(static_cast<RunModeType>(1)), nullptr);
}

TEST(RunModeFactoryTest, TrackingContextIsNormalWithoutAMode) {
    EXPECT_EQ(RunModeFactory::GetTrackingContext(nullptr),
              RunModeTrackingContext("normal", std::nullopt, std::nullopt));
    CampaignRunMode campaign;
    EXPECT_EQ(RunModeFactory::GetTrackingContext(&campaign), RunModeTrackingContext::Normal());
}

}  // namespace
}  // namespace game
