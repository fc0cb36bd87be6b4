#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine {
namespace {

struct RayCase {
    const char* name;
    int32_t mask;
    QueryTriggerInteraction triggers;
    float length;
    float hitY;  // NAN: no hit
};

class PhysicsRaycastTest : public ::testing::TestWithParam<RayCase> {};

// A ray straight down from y 10 over a trigger box on layer 3 (top at 6), a box on layer 2 (top at 4) and
// a plane on layer 1 at 0: the nearest collider of the mask within the length, triggers only on request.
TEST_P(PhysicsRaycastTest, FindsTheNearestColliderOfTheMask) {
    const RayCase& c = GetParam();
    TestHost host;
    GameObject* trigger = GameObject::Create("trigger");
    trigger->SetLayer(3);
    trigger->transform()->SetPosition({0, 5, 0});
    auto* triggerBox = trigger->AddComponent<BoxCollider>();
    triggerBox->size = {2, 2, 2};
    triggerBox->isTrigger = true;
    GameObject* box = GameObject::Create("box");
    box->SetLayer(2);
    box->transform()->SetPosition({0, 3, 0});
    box->AddComponent<BoxCollider>()->size = {2, 2, 2};
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(1);
    ground->AddComponent<PlaneCollider>();

    RaycastHit hit;
    const bool found = Physics::Raycast({0.5f, 10, 0}, {0, -3, 0}, c.length, c.mask, hit, c.triggers);
    ASSERT_EQ(found, !std::isnan(c.hitY));
    if (!found) return;
    EXPECT_FLOAT_EQ(hit.point.y, c.hitY);
    EXPECT_FLOAT_EQ(hit.normal.y, 1);
    EXPECT_FLOAT_EQ(hit.distance, 10 - c.hitY);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, PhysicsRaycastTest,
    ::testing::Values(RayCase{"All", Physics::AllLayers, QueryTriggerInteraction::Ignore, 20, 4},
                      RayCase{"AllWithTriggers", Physics::AllLayers, QueryTriggerInteraction::Collide, 20, 6},
                      RayCase{"GroundOnly", Physics::LayerBit(1), QueryTriggerInteraction::Ignore, 20, 0},
                      RayCase{"TooShort", Physics::LayerBit(1), QueryTriggerInteraction::Ignore, 9.9f, NAN},
                      RayCase{"EmptyMask", 0, QueryTriggerInteraction::Ignore, 20, NAN}),
    [](const auto& param) { return std::string(param.param.name); });

// Disabled colliders and rays that start inside a box meet nothing.
TEST(PhysicsRaycastEdgeTest, DisabledAndStartingInsideMiss) {
    TestHost host;
    GameObject* object = GameObject::Create("box");
    auto* box = object->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 5, Physics::AllLayers, hit));
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, 5, Physics::AllLayers, hit));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, 5, Physics::AllLayers, hit));
}

}  // namespace
}  // namespace engine
