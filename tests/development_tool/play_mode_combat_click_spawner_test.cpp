/*
 * Clicks on a running stage and checks when the click becomes an enemy. The fixture starts a run,
 * points the main camera at the hero and switches the spawner on; the tests turn a ground point
 * into a pixel with PixelOf, click there and read the last message and the live enemies. The
 * spawner's switch and enemy ID are static, so they outlast a single test and the destructor has
 * to switch the spawner off.
 */
#include "development_tool/play_mode_combat_click_spawner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat_tool_fixture.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_scene.h"
#include "frontend/camera_projection.h"

namespace game {
namespace {

using Spawner = PlayModeCombatClickSpawner;

// A running stage seen by a main camera above and behind the hero, with the spawner on for walkers.
class ClickSpawnerTest : public testing::CombatToolFixture {
protected:
    ClickSpawnerTest() {
        StartRun();
        auto* camera = engine::GameObject::Create("main camera")->AddComponent<engine::Camera>();
        const engine::Vector3 hero = gameplay->CurrentPlayer()->transform()->position();
        // The camera stands at the hero plus (0, 14, -10) and looks along (0, -14, 10), the exact
        // opposite, so its view axis runs through the hero.
        camera->transform()->SetPosition(hero + engine::Vector3{0.0f, 14.0f, -10.0f});
        camera->transform()->SetRotation(engine::VectorMath::LookRotation({0.0f, -14.0f, 10.0f}));
        engine::Camera::SetMain(camera);
        Spawner::EnemyId = testing::kWalkerId;
        Spawner::SetEnabled(true);
    }
    ~ClickSpawnerTest() override { Spawner::SetEnabled(false); }

    // Where the ground point beside the hero shows on screen.
    engine::Vector2 PixelOf(engine::Vector3 ground) const {
        const std::optional<engine::Vector2> pixel =
            frontend::CameraProjection::Of(*engine::Camera::main()).WorldToScreen(ground);
        EXPECT_TRUE(pixel.has_value());
        // A point with no pixel has already failed the test; the fallback only keeps the helper
        // from reading an empty optional.
        return pixel.value_or(engine::Vector2(0.0f));
    }

    // Press and release both come before the step, so one frame handles a whole click.
    void Click(engine::Vector2 at) {
        engine::UIInput::MouseDown(at);
        engine::UIInput::PointerUp(at);
        host.Step();
    }

    engine::testing::UIBuilder ui;
};

TEST_F(ClickSpawnerTest, AClickOnTheArenaSpawnsOneEnemyAtTheGroundPoint) {
    PlayModeCombatDebugSettings::BlockEnemyDamage = true;  // the hero's shots leave it standing
    const engine::Vector3 ground =
        gameplay->CurrentPlayer()->transform()->position() + engine::Vector3{3, 0, 4};
    Click(PixelOf(ground));
    EXPECT_EQ(Spawner::LastMessage().rfind("Spawned enemy ID 1 at (", 0), 0u) << Spawner::LastMessage();
    host.Step(4);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    const engine::Vector3 at = LiveEnemies().front()->transform()->position();
    EXPECT_NEAR(at.x, ground.x, 0.01f);
    EXPECT_NEAR(at.z, ground.z, 0.01f);
}

TEST_F(ClickSpawnerTest, ClicksOverAControlOffTheScreenOrWithoutGroundSpawnNothing) {
    engine::GameObject* canvas = engine::testing::UIBuilder::MakeCanvas("hud", 10);
    engine::GameObject* button = engine::testing::UIBuilder::MakeImage("Pause", canvas);
    button->AddComponent<engine::Button>();
    button->GetComponent<engine::RectTransform>()->SetAnchorMax({0.2f, 0.2f});
    const engine::Vector2 overButton = button->GetComponent<engine::RectTransform>()->Placement().Center();
    Click(overButton);
    Click({-5.0f, 100.0f});
    // Clicks on a control or off the screen are ignored without a message, unlike the missing
    // ground point below.
    EXPECT_EQ(Spawner::LastMessage(), "");
    // Without a camera there is no ray to the ground.
    const engine::Vector2 onArena = PixelOf(gameplay->CurrentPlayer()->transform()->position());
    engine::Camera* camera = engine::Camera::main();
    // PixelOf needs the main camera, so the pixel is taken before the camera is removed.
    engine::Camera::SetMain(nullptr);
    Click(onArena);
    EXPECT_EQ(Spawner::LastMessage(), "Click spawn failed: no ground point under the cursor.");
    engine::Camera::SetMain(camera);
    host.Step(4);
    EXPECT_TRUE(LiveEnemies().empty());

    // An enemy the content lacks: the run manager's own refusal.
    Spawner::EnemyId = 77;
    Click(onArena);
    EXPECT_EQ(Spawner::LastMessage(), "Enemy ID 77 has no prefab or config.");
}

TEST_F(ClickSpawnerTest, SwitchingOnTwiceMakesOneSpawner) {
    // The fixture has switched it on once already, so this is the second time.
    Spawner::SetEnabled(true);
    host.Step();
    const engine::GameObject* object = engine::GameObject::Find(Spawner::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponents<Spawner>().size(), 1u);
    Spawner::SetEnabled(false);
    EXPECT_FALSE(Spawner::IsEnabled());
    // The flag falls at once, but the object is looked up only after a frame has passed.
    host.Step();
    EXPECT_EQ(engine::GameObject::Find(Spawner::kObjectName), nullptr);
}

}  // namespace
}  // namespace game
