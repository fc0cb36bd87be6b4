/*
 * Checks the table of layer names and the call that sets a layer on a whole branch. The table is
 * static and outlives a test, whereas the objects need a host, so just the second test creates
 * one.
 */
#include "engine/scene/layers.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

TEST(LayersTest, NamesAnswerTheirSlotAndAMissingNameIsAnswered) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), Layers::kMissing);
    EXPECT_EQ(Layers::NameToLayer(""), Layers::kMissing);  // unnamed slots never match

    ASSERT_TRUE(Layers::Define(9, "TestLayer"));
    EXPECT_EQ(Layers::NameToLayer("TestLayer"), 9);
    EXPECT_EQ(Layers::LayerToName(9), "TestLayer");
    // Slots run from 0 to 31, so 32 and -1 fall just outside and are refused.
    EXPECT_FALSE(Layers::Define(32, "Outside"));
    EXPECT_FALSE(Layers::Define(-1, "Outside"));
    EXPECT_EQ(Layers::LayerToName(32), "");
    // Redefining the slot must drop its old name from lookup.
    ASSERT_TRUE(Layers::Define(9, ""));
    EXPECT_EQ(Layers::NameToLayer("TestLayer"), Layers::kMissing);
}

TEST(LayersTest, SetLayerRecursivelyReachesEveryDescendantInactiveOnesIncluded) {
    Host host;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    GameObject* outside = GameObject::Create("outside");
    child->SetParent(root);
    grandchild->SetParent(child);
    // The inactive child sits between root and grandchild, so a walk that skipped it would miss
    // both.
    child->SetActive(false);
    Layers::SetLayerRecursively(*root, 7);
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(child->layer(), 7);
    EXPECT_EQ(grandchild->layer(), 7);
    // Not below the root, so it keeps layer 0.
    EXPECT_EQ(outside->layer(), 0);
}

}  // namespace
}  // namespace engine
