/*
 * Drives the no-internet indicator through a lost and a regained network by overriding the
 * reported reachability and stepping a clock of half-second frames.
 */
#include "screens/common/ui_maintain_internet_layer.h"

#include <gtest/gtest.h>

#include "core/time/game_time_manager.h"
#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// The indicator follows the network on enable and on the game-time routine's two-second tick.
TEST(UIMaintainInternetLayerTest, TheIndicatorShowsWithinOneTickOfLosingTheNetwork) {
    engine::TestHost host{{.frameSeconds = 0.5f}};
    engine::GameObject::Create("clock")->AddComponent<GameTimeManager>();
    engine::DeviceInfo::SetReachabilityOverride(true);
    engine::GameObject* object = engine::GameObject::Create("MaintainInternetLayer");
    // The object stays inactive until noInternetGO is assigned, so the check on enable already has
    // its indicator.
    object->SetActive(false);
    auto* layer = object->AddComponent<UIMaintainInternetLayer>();
    engine::GameObject* indicator = engine::GameObject::Create("NoInternet");
    indicator->transform()->SetParent(object->transform(), false);
    layer->noInternetGO = indicator;
    object->SetActive(true);
    host.Step();
    EXPECT_FALSE(indicator->activeSelf());

    engine::DeviceInfo::SetReachabilityOverride(false);
    host.Step(4);  // two seconds: one tick of the routine
    EXPECT_TRUE(indicator->activeSelf());

    engine::DeviceInfo::SetReachabilityOverride(true);
    // Toggling the object without a host step leaves only the enable itself to hide the indicator,
    // not the tick.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(indicator->activeSelf()) << "checked again when enabled";
    // The override is static and would carry over into later tests, so it is removed at the end.
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

}  // namespace
}  // namespace game
