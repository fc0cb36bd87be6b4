/*
 * Checks how NetworkReachability combines an environment variable with the device's own state.
 * Each row sets both inputs, then compares Reach and IsReachable, which must agree: reachable
 * means every value but NotReachable. Both inputs are global to the process, so the fixture clears
 * them after the test.
 */
#include "engine/net/network_reachability.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/device_info.h"

namespace engine {
namespace {

class NetworkReachabilityTest : public ::testing::Test {
protected:
    // Without this, a forced answer would carry over into later tests in the same process.
    void TearDown() override {
        unsetenv(NetworkReachability::kEnvironmentVariable);
        DeviceInfo::SetReachabilityOverride(std::nullopt);
    }
};

TEST_F(NetworkReachabilityTest, TheEnvironmentForcesTheAnswerOverTheDevice) {
    struct Case {
        const char* environment;  // nullptr: unset
        bool device;
        NetworkReach reach;
    };
    constexpr NetworkReach kNone = NetworkReach::NotReachable;
    constexpr NetworkReach kLocal = NetworkReach::ViaLocalAreaNetwork;
    constexpr NetworkReach kCarrier = NetworkReach::ViaCarrierDataNetwork;
    // The words match exactly: "Online" with the device off gives no network, so it fell through
    // to the device. An empty value also leaves the decision to the device, just like an unset
    // one.
    const Case cases[] = {
        {nullptr, true, kLocal},    {nullptr, false, kNone},     {"offline", true, kNone},
        {"online", false, kLocal},  {"Online", false, kNone},    {"", true, kLocal},
        {"offline ", false, kNone}, {"mobile", false, kCarrier}, {"mobile", true, kCarrier},
    };
    for (const Case& c : cases) {
        // setenv needs a real string, so the null row removes the variable instead; the final 1
        // overwrites the value left by the row before.
        if (c.environment)
            setenv(NetworkReachability::kEnvironmentVariable, c.environment, 1);
        else
            unsetenv(NetworkReachability::kEnvironmentVariable);
        DeviceInfo::SetReachabilityOverride(c.device);
        EXPECT_EQ(NetworkReachability::Reach(), c.reach)
            << (c.environment ? c.environment : "(unset)") << " device " << c.device;
        EXPECT_EQ(NetworkReachability::IsReachable(), c.reach != kNone)
            << (c.environment ? c.environment : "(unset)") << " device " << c.device;
    }
}

}  // namespace
}  // namespace engine
