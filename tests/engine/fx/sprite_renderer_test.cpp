/*
 * Checks when a sprite renderer counts as drawn, what a clone keeps, and how its world bounds come
 * from size, scale and rotation. Being drawn takes a sprite, an enabled renderer and an active
 * object together; losing one is enough to hide it.
 */
#include <gtest/gtest.h>

#include "engine/fx/sprite_renderer.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(SpriteRendererTest, DrawnOnlyEnabledOnAnActiveObjectWithASpriteAndClonedWhole) {
    TestHost host;
    GameObject* object = GameObject::Create("pickup");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(sprite->IsDrawn());  // no sprite yet
    sprite->SetSprite("coin");
    sprite->SetColor({1, 0.5f, 0, 0.75f});
    EXPECT_TRUE(sprite->IsDrawn());

    auto* copy = Instantiate(*sprite);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite(), "coin");
    EXPECT_EQ(copy->color(), (Vector4{1, 0.5f, 0, 0.75f}));
    EXPECT_TRUE(copy->IsDrawn());

    // The original is hidden by its own switch and the clone by its object, so each condition is
    // tested alone.
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->IsDrawn());
    copy->gameObject()->SetActive(false);
    EXPECT_FALSE(copy->IsDrawn());
}

TEST(SpriteRendererTest, BoundsFollowTheObjectsPlacement) {
    TestHost host;
    GameObject* object = GameObject::Create("circle");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // A negative size still gives positive bounds: the height is 4 * 3 = 12, not -12.
    sprite->SetSize({2, -4});
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetLocalScale({3, 3, 3});
    Bounds box = sprite->bounds();
    EXPECT_EQ(box.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(box.size(), (Vector3{6, 12, 0}));

    // Laid flat on the ground, as range circles are.
    object->transform()->SetRotation(VectorMath::AngleAxis(90.0f, {1, 0, 0}));
    // The quarter turn about x moves the height of 12 from y to z, and the sprite's zero thickness
    // lands on y.
    box = sprite->bounds();
    EXPECT_NEAR(box.size().y, 0.0f, 1e-4f);
    EXPECT_NEAR(box.size().z, 12.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
