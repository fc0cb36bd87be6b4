/*
 * Activates the warm-up controller on an object of its own and follows the tweens it starts, and
 * the temporary LM_WarmUp object, through two frames. The warm-up runs on activation, so its
 * results are there as soon as AddController returns.
 */
#include "ui/widgets/lmotion_warm_up_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

LMotionWarmUpController* AddController(bool scale = true) {
    engine::GameObject* object = engine::GameObject::Create("warm-up");
    // The object stays inactive until warmUpScale is set, so the activation below already meets
    // the chosen value.
    object->SetActive(false);
    auto* controller = object->AddComponent<LMotionWarmUpController>();
    controller->warmUpScale = scale;
    object->SetActive(true);
    return controller;
}

TEST(LMotionWarmUpControllerTest, EveryKindCompletesAndTheTemporaryObjectGoes) {
    engine::TestHost host;
    LMotionWarmUpController* controller = AddController();
    ASSERT_NE(engine::GameObject::Find("LM_WarmUp"), nullptr);
    EXPECT_EQ(controller->startedTweens().size(), 5u);
    ASSERT_EQ(controller->preparedTweens().size(), 3u);

    host.Step(2);
    for (const engine::Tween& tween : controller->startedTweens()) EXPECT_TRUE(tween.IsComplete());
    // Prepared tweens are kept apart from started ones: after the same two frames they must still
    // be valid but not running.
    for (const engine::Tween& tween : controller->preparedTweens()) {
        EXPECT_TRUE(tween.IsValid());
        EXPECT_FALSE(tween.IsStarted());
    }
    EXPECT_EQ(engine::GameObject::Find("LM_WarmUp"), nullptr);

    AddController();  // a second controller warms up again
    EXPECT_NE(engine::GameObject::Find("LM_WarmUp"), nullptr);
}

TEST(LMotionWarmUpControllerTest, WithoutTheScaleTweenTheTemporaryObjectStillGoes) {
    engine::TestHost host;
    LMotionWarmUpController* controller = AddController(false);
    EXPECT_EQ(controller->startedTweens().size(), 4u);
    host.Step(2);
    EXPECT_EQ(engine::GameObject::Find("LM_WarmUp"), nullptr);
}

}  // namespace
}  // namespace game
