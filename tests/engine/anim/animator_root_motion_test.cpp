#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine::anim {
namespace {

// "Walk" loops and carries the object 2 forward per second; "Lunge" carries it 1 forward in 0.5 s and
// stops; "Idle" stays in place.
AnimatorControllerPtr RootMotionController() {
    return AnimatorController::Read(nlohmann::json::parse(R"({
      "name": "Mover",
      "defaultState": "Walk",
      "states": [
        {"name": "Walk", "length": 1.0, "loop": true, "rootMotion": [0, 0, 2]},
        {"name": "Lunge", "length": 0.5, "rootMotion": [0, 0, 1]},
        {"name": "Idle", "length": 1.0, "loop": true}
      ]
    })"));
}

class AnimatorRootMotionTest : public ::testing::Test {
protected:
    Host host;
    GameObject* object = GameObject::Create("Slime");
    Animator* animator = object->AddComponent<Animator>();
    void SetUp() override { animator->SetController(RootMotionController()); }
    Vector3 Position() const { return object->transform()->position(); }
};

TEST_F(AnimatorRootMotionTest, MovesTheObjectOnlyWhileSwitchedOn) {
    animator->Advance(0.25f);
    EXPECT_EQ(Position(), Vector3(0.f));
    animator->SetApplyRootMotion(true);
    animator->Advance(0.25f);
    EXPECT_NEAR(Position().z, 0.5f, 1e-5f);
}

TEST_F(AnimatorRootMotionTest, FollowsTheObjectsFacingAndStopsWithAClipThatEnds) {
    animator->SetApplyRootMotion(true);
    // Facing +x: the clip's forward motion moves the object along +x.
    object->transform()->SetRotation(glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0)));
    animator->Play("Lunge");
    for (int frame = 0; frame < 10; ++frame) animator->Advance(0.1f);
    EXPECT_NEAR(Position().x, 1.f, 1e-4f);
    EXPECT_NEAR(Position().z, 0.f, 1e-4f);
}

TEST_F(AnimatorRootMotionTest, AFadeSharesTheMotionByItsProgress) {
    animator->SetApplyRootMotion(true);
    // Half a second from "Walk" into "Idle": the walk's share falls from 1 to 0.
    animator->CrossFadeInFixedTime("Idle", 0.5f);
    for (int frame = 0; frame < 5; ++frame) animator->Advance(0.1f);
    // Weights 0.8, 0.6, 0.4, 0.2, 0 of 0.2 each.
    EXPECT_NEAR(Position().z, 0.2f * (0.8f + 0.6f + 0.4f + 0.2f), 1e-4f);
    animator->Advance(0.5f);
    EXPECT_NEAR(Position().z, 0.4f, 1e-4f);
}

}  // namespace
}  // namespace engine::anim
