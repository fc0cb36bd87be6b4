/*
 * Checks how a volume stack picks one component per type from the volumes in the scene. Volumes
 * are added with different priorities, and the stack is updated again after a change before it is
 * queried.
 */
#include "engine/render/volume.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine {
namespace {

struct Fog final : VolumeComponent {};
struct Grade final : VolumeComponent {};

Volume* AddVolume(float priority, std::shared_ptr<VolumeComponent> component) {
    auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
    volume->priority = priority;
    volume->components.push_back(std::move(component));
    return volume;
}

TEST(VolumeStackTest, EachKindComesFromTheHighestPriorityEnabledVolume) {
    TestHost host;
    auto low = std::make_shared<Fog>();
    auto high = std::make_shared<Fog>();
    auto grade = std::make_shared<Grade>();
    AddVolume(0.0f, low);
    Volume* winner = AddVolume(5.0f, high);
    // Grade has no rival, so even a negative priority supplies it.
    AddVolume(-1.0f, grade);
    VolumeStack stack;
    stack.Update();
    EXPECT_EQ(stack.GetComponent<Fog>(), high.get());
    EXPECT_EQ(stack.GetComponent<Grade>(), grade.get());

    winner->SetEnabled(false);
    stack.Update();
    EXPECT_EQ(stack.GetComponent<Fog>(), low.get()) << "a disabled volume gives nothing";
    // The object goes inactive before the volume is enabled again, so at the next update the
    // inactive object alone keeps priority 5 from winning.
    winner->gameObject()->SetActive(false);
    winner->SetEnabled(true);
    stack.Update();
    EXPECT_EQ(stack.GetComponent<Fog>(), low.get()) << "nor one on an inactive object";
}

}  // namespace
}  // namespace engine
