/*
 * Creates a box and a capsule and checks the mesh size, collider and colour each one comes with,
 * then that removing the collider tells whether there was one to remove.
 */
#include "engine/scene/primitive_objects.h"

#include <gtest/gtest.h>

#include "engine/fx/renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(PrimitiveObjectsTest, EachPrimitiveHasItsMeshItsColliderAndAColourOfItsOwn) {
    TestHost host;
    GameObject* box = CreatePrimitive(PrimitiveType::Box, "box");
    GameObject* capsule = CreatePrimitive(PrimitiveType::Capsule, "capsule");
    // Asserted, because the lines below read through these pointers.
    ASSERT_NE(box->GetComponent<MeshRenderer>(), nullptr);
    ASSERT_NE(capsule->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(box->GetComponent<MeshRenderer>()->localBounds().size(), Vector3(1.0f));
    EXPECT_EQ(capsule->GetComponent<MeshRenderer>()->localBounds().size(), Vector3(1, 2, 1));
    EXPECT_NE(box->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(capsule->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_EQ(PrimitiveColor(box), Vector4(1.0f));

    SetPrimitiveColor(box, {1, 0, 0, 1});
    EXPECT_EQ(PrimitiveColor(box), Vector4(1, 0, 0, 1));
    // Painting the box red must leave the capsule white; one material for both would turn both
    // red.
    EXPECT_EQ(PrimitiveColor(capsule), Vector4(1.0f)) << "materials are not shared";

    EXPECT_TRUE(RemovePrimitiveCollider(box));
    // Looked up by the base type, so a leftover collider of another shape would be found too.
    EXPECT_EQ(box->GetComponent<Collider>(), nullptr);
    EXPECT_FALSE(RemovePrimitiveCollider(box)) << "none left";
    EXPECT_TRUE(RemovePrimitiveCollider(capsule));
    EXPECT_FALSE(RemovePrimitiveCollider(nullptr));
}

}  // namespace
}  // namespace engine::testing
