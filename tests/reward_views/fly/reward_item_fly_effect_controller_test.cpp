/*
 * Raises the static reward events of GameEventBus and steps a test host frame by frame to see what
 * a booster flight does to its overlay canvas. The fixture wires a controller to a canvas, a
 * canvas group and an icon, and activates the object last. The tests then compare the sorting
 * order, the alpha, the count of running flights and the callbacks with the number of frames
 * stepped.
 */
#include <gtest/gtest.h>

#include "core/game_event_bus.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas_group.h"
#include "fly_test_scene.h"
#include "reward_views/fly/reward_item_fly_effect_controller.h"

namespace game {
namespace {

constexpr int kOverlayOrder = 7;

// A booster overlay canvas (order 7, hidden) with its icon; the whole flight takes 0.85 s (85 frames).
class RewardItemFlyEffectControllerTest : public ::testing::Test {
protected:
    RewardItemFlyEffectControllerTest() {
        engine::GameObject* object = scene.Dormant("booster fly");
        overlay = object->AddComponent<engine::Canvas>();
        overlay->SetSortingOrder(kOverlayOrder);
        group = object->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        controller = object->AddComponent<RewardItemFlyEffectController>();
        controller->ParrentCanvas = overlay;
        controller->ParrentCanvasGroup = group;
        controller->HomeTabPosition = scene.landing;
        controller->SampleBoosterPosition = scene.landing;
        engine::GameObject* icon = testing::Child("icon", object, {0, 0});
        icon->SetActive(false);
        controller->SampleBoosterTransform = icon->GetComponent<engine::RectTransform>();
        // Activation comes after the references are assigned, so the controller never runs active
        // with half of its fields set.
        object->SetActive(true);
    }

    // Hidden means all three at once: the order is back at 7, the alpha is 0 and the icon is
    // switched off. A flight that restores only some of them fails here.
    bool Hidden() const {
        return overlay->sortingOrder() == kOverlayOrder && group->alpha() == 0 &&
               !controller->SampleBoosterTransform->gameObject()->activeSelf();
    }

    testing::FlyScene scene;
    engine::Canvas* overlay = nullptr;
    engine::CanvasGroup* group = nullptr;
    RewardItemFlyEffectController* controller = nullptr;
};

TEST_F(RewardItemFlyEffectControllerTest, TwoConcurrentFlightsLeaveTheOverlayAtItsOrderAndHidden) {
    int completed = 0;
    int landed = 0;
    RewardItemFlyEffectController::RegisterEndTask(RewardType::SampleBooster,
                                                   engine::Delegate<>::Closure([&landed] { ++landed; }));
    GameEventBus::OnReceiveBoosterFromBundle(RewardType::SampleBooster, {100, 100, 0});
    EXPECT_EQ(overlay->sortingOrder(), RewardItemFlyEffectController::kFlightSortingOrder);
    // The second flight starts 30 frames into the first. After 30 + 70 = 100 frames the first is
    // past its 85, while the second has flown 70 and still needs the overlay raised and opaque.
    // The last 50 steps carry it past its own end near frame 115.
    scene.host.Step(30);
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore(RewardType::SampleBooster, {200, 200, 0},
                                                   [&completed] { ++completed; });
    scene.host.Step(70);  // the first has ended, the second flies on
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(overlay->sortingOrder(), RewardItemFlyEffectController::kFlightSortingOrder);
    EXPECT_EQ(group->alpha(), 1.0f);
    scene.host.Step(50);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(controller->flightsRunning(), 0);
    EXPECT_TRUE(Hidden());
}

TEST_F(RewardItemFlyEffectControllerTest, OtherTypesAndMissingConfigurationFlyNothing) {
    GameEventBus::OnReceiveBoosterFromBundle(RewardType::Gold, {100, 100, 0});
    // The first event had every reference but the wrong type. This one has the right type and
    // lacks only a target position.
    controller->HomeTabPosition = nullptr;
    GameEventBus::OnReceiveBoosterFromBundle(RewardType::SampleBooster, {100, 100, 0});
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(controller->flightsRunning(), 0);
}

TEST_F(RewardItemFlyEffectControllerTest, AControllerDestroyedMidFlightRunsNothingMore) {
    int completed = 0;
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore(RewardType::SampleBooster, {200, 200, 0},
                                                   [&completed] { ++completed; });
    scene.host.Step(30);
    engine::Destroy(controller->gameObject());
    // 30 + 100 frames is well past the 85 of a whole flight, so a surviving flight would have
    // called back by now.
    scene.host.Step(100);
    EXPECT_EQ(completed, 0);
    GameEventBus::OnReceiveBoosterFromBundle(RewardType::SampleBooster, {100, 100, 0});  // unsubscribed
    scene.host.Step();
}

}  // namespace
}  // namespace game
