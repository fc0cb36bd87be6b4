#include "engine/net/network_reachability.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/device_info.h"

namespace engine {
namespace {

class NetworkReachabilityTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv(NetworkReachability::kEnvironmentVariable);
        DeviceInfo::SetReachabilityOverride(std::nullopt);
    }
};

TEST_F(NetworkReachabilityTest, TheEnvironmentForcesTheAnswerOverTheDevice) {
    struct Case {
        const char* environment;  // nullptr: unset
        bool device;
        bool reachable;
    };
    const Case cases[] = {
        {nullptr, true, true},      {nullptr, false, false},  {"offline", true, false},
        {"online", false, true},    {"Online", false, false}, {"", true, true},
        {"offline ", false, false},
    };
    for (const Case& c : cases) {
        if (c.environment)
            setenv(NetworkReachability::kEnvironmentVariable, c.environment, 1);
        else
            unsetenv(NetworkReachability::kEnvironmentVariable);
        DeviceInfo::SetReachabilityOverride(c.device);
        EXPECT_EQ(NetworkReachability::IsReachable(), c.reachable)
            << (c.environment ? c.environment : "(unset)") << " device " << c.device;
    }
}

}  // namespace
}  // namespace engine
