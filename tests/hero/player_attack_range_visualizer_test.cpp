/*
 * Follows one attack range circle through its life: hidden at the start, shown by attack activity
 * once it has a range, and faded out when attacks stop, with the sprite's alpha as evidence.
 */
#include "hero/player_attack_range_visualizer.h"

#include <gtest/gtest.h>

#include "engine/fx/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(PlayerAttackRangeVisualizerTest, ShowsAfterAttacksUntilTheDelayAfterTheLastThenFades) {
    engine::TestHost host{{.frameSeconds = 0.25f}};
    engine::GameObject* root = engine::GameObject::Create("range");
    engine::GameObject* circle = engine::GameObject::Create("circle");
    circle->SetParent(root, false);
    auto* sprite = circle->AddComponent<engine::SpriteRenderer>();
    auto* visualizer = root->AddComponent<PlayerAttackRangeVisualizer>();
    EXPECT_EQ(sprite->color().w, 0) << "hidden at start";

    visualizer->NotifyAttackActivity();
    EXPECT_FALSE(visualizer->IsVisible()) << "a range of 0 shows nothing";

    visualizer->SetRange(3);
    // The scale is the diameter, so a range of 3 gives 6.
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(6.0f));
    visualizer->NotifyAttackActivity();
    EXPECT_EQ(sprite->color().w, 0.25f);
    host.Step(4);
    visualizer->NotifyAttackActivity();
    // Counted from the first attack this is already 2.25 s, so still being visible shows that the
    // second attack restarted the delay. One more step, at 1.5 s, ends it.
    host.Step(5);  // 1.25 s after the second attack
    EXPECT_TRUE(visualizer->IsVisible());
    host.Step(1);
    EXPECT_FALSE(visualizer->IsVisible());
    host.Step(3);
    EXPECT_EQ(sprite->color().w, 0) << "faded out";
    EXPECT_EQ(sprite->color().x, 1) << "colour kept";
}

}  // namespace
}  // namespace game
