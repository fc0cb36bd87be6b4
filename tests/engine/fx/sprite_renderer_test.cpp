#include <gtest/gtest.h>

#include "engine/fx/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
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

    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->IsDrawn());
    copy->gameObject()->SetActive(false);
    EXPECT_FALSE(copy->IsDrawn());
}

}  // namespace
}  // namespace engine::testing
