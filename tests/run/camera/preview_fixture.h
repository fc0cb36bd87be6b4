#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/bottom_bar_tab_type.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "engine/platform/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "run/camera/camera_control.h"
#include "run/run_start_fixture.h"

namespace game::testing {

// The main menu with the shipped heroes, the selected hero standing in the arena, and a camera control
// with its hero and pet preview cameras.
class PreviewFixture : public RunStartFixture {
protected:
    PreviewFixture() {
        gameplay->SpawnPlayerInstance();
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        object->SetActive(false);
        control = object->AddComponent<CameraControl>();
        control->targetCamera = object->AddComponent<engine::Camera>();
        heroCamera = engine::GameObject::Create("HeroPreviewCamera")->AddComponent<engine::Camera>();
        petCamera = engine::GameObject::Create("PetPreviewCamera")->AddComponent<engine::Camera>();
        control->heroPreviewCamera = heroCamera;
        control->petPreviewCamera = petCamera;
        control->heroPreviewTexture = std::make_shared<engine::RenderTexture>(
            engine::RenderTextureDescriptor{.width = 512, .height = 512});
        object->SetActive(true);
        host.Step();
        GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    }

    static void SelectTab(BottomBarTabType tab) { GameEventBus::SetBottomBarTabActive.Invoke(tab, true); }

    PlayerControl* Hero() const { return gameplay->CurrentPlayer(); }

    // The hero's visual yaw in degrees, 0..360.
    float HeroYaw() const {
        const PlayerControl* hero = Hero();
        return hero != nullptr && hero->visual
                   ? engine::VectorMath::EulerAngles(hero->visual->localRotation()).y
                   : 0.0f;
    }

    // The shortest signed turn from one yaw to another.
    static float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

    CameraControl* control = nullptr;
    engine::Camera* heroCamera = nullptr;
    engine::Camera* petCamera = nullptr;
};

}  // namespace game::testing
