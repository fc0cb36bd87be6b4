/*
 * Builds one crowded scene in its constructor, then turns it into a draw list each time Build is
 * called. Objects under the camera pass through the arena extractor and the canvases through the
 * UI extractor, both into the same list. The icon atlas and both extractors are constructed over
 * one texture store, which the renderer receives beside the list. Build does not step the host, so
 * a benchmark can call it repeatedly over an unchanged scene.
 */
#pragma once

#include <string>

#include "config/enemy_config.h"
#include "enemies/basic_enemy.h"
#include "enemies/enemy_hero_links.h"
#include "engine/fx/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "frontend/arena_extractor.h"
#include "frontend/camera_projection.h"
#include "frontend/draw_list.h"
#include "frontend/draw_styles.h"
#include "frontend/icon_art.h"
#include "frontend/icon_atlas.h"
#include "frontend/icon_set.h"
#include "frontend/texture_store.h"
#include "frontend/ui_extractor.h"
#include "frontend/viewport.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "run/collision/custom_cylinder_collider.h"

namespace bench {

// The front end's heavy frame, drawn by the software and the window benchmarks alike.
inline constexpr int kFrameEnemies = 1000;
inline constexpr int kFrameProjectiles = 150;
inline constexpr int kFrameCombatNumbers = 100;
// Half the width and height of the 1080 x 1920 screen set below, so the picture keeps the screen's
// shape.
inline constexpr int kFrameWidth = 540;
inline constexpr int kFrameHeight = 960;
// Frames drawn before measuring: atlases and storage reach their steady size.
inline constexpr int kFrameWarmFrames = 3;

inline engine::GameObject* MakeFrameChild(const std::string& name, engine::GameObject* parent,
                                          engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The run's camera over 1,000 standing enemies on a grid in view, each with a label over it on a
// screen canvas, 150 arrows in flight and 100 combat numbers among them, under a screen of a top bar, a
// grid of buttons with captions and a popup.
class FrontendFrame {
public:
    FrontendFrame() {
        // Comes first because the letterbox below and each Build read the screen size; the label
        // offset of 540 and 960 is half of it.
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0, 45, -45});
        eye->transform()->SetRotation(engine::VectorMath::Euler(53, 0, 0));
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetFieldOfView(75);
        // The hero's position is fixed at the origin, as the scene creates no hero object. This is
        // set before any enemy exists.
        game::EnemyHeroLinks::Get().PlayerPosition = [] { return engine::Vector3(0.0f); };
        // Taken only after the camera's position, rotation and field of view are set, because the
        // labels are placed through it.
        const frontend::CameraProjection projection = frontend::CameraProjection::Of(*camera_);
        arena_.SetOutputScale(frontend::LetterboxScale(
            frontend::Letterbox(kFrameWidth, kFrameHeight, engine::Screen::size()), engine::Screen::size()));
        engine::GameObject* labels = engine::GameObject::Create("labels");
        labels->AddComponent<engine::RectTransform>();
        // The sorting orders 50, 101 and 200 stack the labels, the screen and the popup from back
        // to front.
        labels->AddComponent<engine::Canvas>()->SetSortingOrder(50);
        for (int i = 0; i < kFrameEnemies; ++i) {
            // Rows of 40, one unit apart: enemy 0 stands at x -20, z 2 and enemy 999 at x 19, z
            // 26.
            const engine::Vector3 at{static_cast<float>(i % 40) - 20.0f, 0.0f,
                                     static_cast<float>(i / 40) + 2.0f};
            engine::GameObject* object = engine::GameObject::Create("Enemy_Goblin(Clone)");
            // Kept inactive while it is assembled, so that activation finds the collider target
            // and the position already in place.
            object->SetActive(false);
            auto* enemy = object->AddComponent<game::BasicEnemy>();
            enemy->customCollider.SetTarget(object->AddComponent<game::CustomCylinderCollider>());
            object->transform()->SetPosition(at);
            object->SetActive(true);
            game::EnemyConfigs config;
            config.Health = 100.0f;
            config.MovementSpeed = 0.0f;
            enemy->Init(&config, 1.0f);
            // A point the camera cannot project falls back to (0, 0), which puts its label at
            // (-540, -960) instead of leaving the enemy without one.
            const engine::Vector2 screen = projection.WorldToScreen(at).value_or(engine::Vector2{0.0f});
            // Subtracting half the screen moves the origin to its middle: a projected point at
            // (540, 960) gives an anchored position of (0, 0).
            engine::GameObject* label =
                MakeFrameChild("label", labels, {120, 40}, screen - engine::Vector2{540, 960});
            // Keeps every label three digits long: enemy 899 shows 999 and enemy 900 starts again
            // at 100.
            label->AddComponent<engine::Text>()->SetText(std::to_string(100 + i % 900));
        }
        for (int i = 0; i < kFrameProjectiles; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Arrow(Clone)");
            // Ten rows of 15 arrows at height 1: the last one, i = 149, lies at x 17, z 25.5.
            object->transform()->SetPosition(
                {static_cast<float>(i % 15) * 2.5f - 18.0f, 1.0f, static_cast<float>(i / 15) * 2.5f + 3.0f});
            object->transform()->SetRotation(engine::VectorMath::LookRotation(engine::VectorMath::Right));
            object->AddComponent<game::KazekiriProjectile>()->Init(
                {.direction = engine::VectorMath::Right, .speed = 30, .maxRange = 1e9f});
        }
        for (int i = 0; i < kFrameCombatNumbers; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Value");
            object->transform()->SetPosition(
                {static_cast<float>(i % 10) * 4.0f - 18.0f, 3.0f, static_cast<float>(i / 10) * 2.4f + 2.0f});
            auto* number = object->AddComponent<engine::WorldText>();
            // Gives each number its own text, from -10 for the first to -703 for the last.
            number->SetText(std::to_string(-10 - i * 7));
            number->SetColor({1, 0.9f, 0.2f, 1});
            number->SetFontSize(1.0f);
        }
        engine::GameObject* screen = engine::GameObject::Create("screen");
        screen->AddComponent<engine::RectTransform>();
        screen->AddComponent<engine::Canvas>()->SetSortingOrder(101);
        // Centred 880 above the middle and 160 high, the bar reaches 960, the screen's top edge.
        MakeFrameChild("top bar", screen, {1080, 160}, {0, 880})
            ->AddComponent<engine::Image>()
            ->SetSprite("top_bar");
        for (int i = 0; i < 12; ++i) {
            // Three columns and four rows: button 11 is in column 2, row 3, so it sits at (350,
            // -280). The sprite names repeat after four buttons.
            engine::GameObject* button = MakeFrameChild(
                "button", screen, {300, 120},
                {-350.0f + 350.0f * static_cast<float>(i % 3), -700.0f + 140.0f * static_cast<float>(i / 3)});
            button->AddComponent<engine::Image>()->SetSprite("button_" + std::to_string(i % 4));
            MakeFrameChild("caption", button, {280, 100}, {0, 0})
                ->AddComponent<engine::Text>()
                ->SetText("Play " + std::to_string(i));
        }
        engine::GameObject* popup = engine::GameObject::Create("popup");
        popup->AddComponent<engine::RectTransform>();
        popup->AddComponent<engine::Canvas>()->SetSortingOrder(200);
        MakeFrameChild("panel", popup, {800, 600}, {0, 0})->AddComponent<engine::Image>()->SetSprite("panel");
        MakeFrameChild("title", popup, {700, 120}, {0, 200})
            ->AddComponent<engine::Text>()
            ->SetText("Daily gift");
    }
    // The links are reached through a global accessor and would outlast the scene, so they are
    // reset here, while the host and the other members still exist.
    ~FrontendFrame() { game::EnemyHeroLinks::Get() = {}; }

    // The arena is extracted before the UI, and Finish comes last, once both have added to the
    // list. The returned reference is to the member list, which the next call clears and refills,
    // so a caller must be done with it by then.
    const frontend::DrawList& Build() {
        list_.Clear(engine::Screen::size());
        arena_.Extract(camera_, list_);
        ui_.Extract(list_);
        list_.Finish();
        return list_;
    }
    const frontend::TextureStore& textures() const { return textures_; }

private:
    // Members are constructed in this order and destroyed in reverse: the host comes first and
    // goes last, the art and texture store precede the atlas built from them, and the atlas
    // precedes the extractors that take it.
    engine::TestHost host_;
    engine::Camera* camera_ = nullptr;
    frontend::DrawStyles styles_;
    frontend::IconArt art_ = frontend::IconArt::Load(OSTIV_CONTENT_DIR "/IconArt.json");
    frontend::TextureStore textures_;
    frontend::IconAtlas icons_{art_, frontend::IconSet::Installed(), textures_};
    frontend::ArenaExtractor arena_{styles_, icons_, textures_};
    frontend::UiExtractor ui_{textures_, icons_};
    frontend::DrawList list_;
};

}  // namespace bench
