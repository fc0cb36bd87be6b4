/*
 * Checks that GameConfig stores the device id in PlayerPrefs when first asked for it and prefers
 * the stored value later, and that NoInternet is the inverse of reachability.
 */
#include "config/game_config.h"

#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(GameConfigTest, DeviceIdIsStoredOnFirstUseAndTheStoredValueWins) {
    engine::TestHost host;
    EXPECT_EQ(GameConfig::DeviceId(), engine::DeviceInfo::UniqueIdentifier());
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameConfig::kDeviceIdKey),
              engine::DeviceInfo::UniqueIdentifier());

    engine::PlayerPrefs::SetString(GameConfig::kDeviceIdKey, "kept-from-before");
    EXPECT_EQ(GameConfig::DeviceId(), "kept-from-before");
    EXPECT_EQ(GameConfig::GetDeviceID(), "kept-from-before");
}

TEST(GameConfigTest, NoInternetFollowsReachability) {
    engine::TestHost host;
    for (bool reachable : {true, false}) {
        engine::DeviceInfo::SetReachabilityOverride(reachable);
        EXPECT_EQ(GameConfig::NoInternet(), !reachable);
    }
    // Clears the override so that the loop's last value, false, does not outlast the test.
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

}  // namespace
}  // namespace game
