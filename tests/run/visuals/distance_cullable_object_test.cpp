/*
 * Drives a culling component through hiding and showing an object and checks its renderer,
 * collider, active flag and events. The fixture records both events in lists, so a test can tell a
 * real change from a repeated request. Optional hooks set by the tests override single parts of
 * culling: staying visible, staying simulated, or refusing to come back.
 */
#include "run/visuals/distance_cullable_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/delegate.h"
#include "engine/fx/renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

class DistanceCullableObjectTest : public ::testing::Test {
protected:
    DistanceCullableObjectTest() {
        engine::GameObject* object = engine::GameObject::Create("Prop");
        renderer = object->AddComponent<engine::MeshRenderer>();
        collider = object->AddComponent<engine::BoxCollider>();  // seen as the base collider
        // Starts as a trigger so that the later switch to a solid collider can be seen.
        collider->isTrigger = true;
        culling = object->AddComponent<DistanceCullableObject>();
        culling->ColliderItems = collider;
        // Both recorders are attached before a test body runs, so the lists hold the events of
        // every visibility request the tests make.
        culling->VisibilityChanged +=
            engine::Delegate<bool>::Closure([this](bool v) { visibility.push_back(v); });
        culling->SimulationStateChanged +=
            engine::Delegate<bool>::Closure([this](bool s) { simulation.push_back(s); });
    }

    engine::TestHost host;
    engine::MeshRenderer* renderer = nullptr;
    engine::Collider* collider = nullptr;
    DistanceCullableObject* culling = nullptr;
    std::vector<bool> visibility;
    std::vector<bool> simulation;
};

TEST_F(DistanceCullableObjectTest, StayVisibleHookKeepsTheRendererOnAndRaisesNothing) {
    // With this hook the request to hide changes nothing, so neither list gets an entry.
    culling->ShouldStayVisibleWhenCulled = [] { return true; };
    culling->SetVisible(false);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(culling->IsVisible());
    EXPECT_TRUE(visibility.empty());
    EXPECT_TRUE(simulation.empty());
}

// One object goes through the whole sequence, and each stage starts from the state the one before
// left. The order of the blocks therefore matters, and flags and hooks set early stay in force to
// the end.
TEST_F(DistanceCullableObjectTest, CullingHidesAndSwitchesTheObjectOffUnlessItsSimulationIsKept) {
    EXPECT_EQ(culling->RendererItems.Get(), renderer) << "its own renderer by default";
    culling->deactivateGameObjectWhenCulled = true;
    culling->SetVisible(false);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(culling->gameObject()->activeSelf());
    // The braces make a list with the single element false, not an empty vector built from a size
    // of 0.
    EXPECT_EQ(visibility, std::vector<bool>{false});
    EXPECT_EQ(simulation, std::vector<bool>{false});

    culling->ColliderProvide = true;
    culling->ReapplyCullingState();
    EXPECT_TRUE(visibility.size() == 1 && simulation.size() == 1) << "no change, no event";
    culling->SetVisible(true);
    EXPECT_TRUE(culling->gameObject()->activeSelf());
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(collider->isTrigger) << "a provided collider comes back solid";
    EXPECT_EQ(visibility, (std::vector<bool>{false, true}));

    // Deactivation on culling is still switched on from above, yet this hook wins: the object is
    // hidden while its game object and simulation stay active.
    culling->ShouldStaySimulatedWhenCulled = [] { return true; };
    culling->SetVisible(false);
    EXPECT_TRUE(culling->gameObject()->activeSelf()) << "kept simulated: the object stays on";
    EXPECT_FALSE(culling->IsVisible());
    EXPECT_TRUE(culling->IsSimulationActive());

    // The object is hidden at this point, so the request below is a true change from hidden to
    // visible that the hook turns down.
    culling->ShouldPreventReactivation = [] { return true; };
    culling->SetVisible(true);
    EXPECT_FALSE(culling->IsVisible()) << "reactivation refused";
}

}  // namespace
}  // namespace game
