#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/presentation/presentation_json.h"
#include "engine/fx/shader_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_scene.h"
#include "hero/player_gameplay_stats.h"

namespace game::testing {

// A canvas with the hero-damage image the overlays go beneath, the content's shaders and game feel (at
// high quality, so the fog is on), and a hero's stats.
class StatusScreenFixture : public ::testing::Test {
protected:
    StatusScreenFixture() {
        const std::filesystem::path content(OSTIV_CONTENT_DIR);
        engine::LoadShaderLibrary(content / "Shaders.json");
        feel = LoadContentObject<GameFeelConfigSO>(content, "GameFeelConfigSO");
        feel->ScreenEffectQuality = ScreenEffectQualityMode::High;
        engine::GameObject::Create("config")->AddComponent<ConfigHolder>()->GameFeelConfig = feel;
        anchor = engine::testing::UIBuilder::MakeImage("hero damage", canvas);
        engine::testing::UIBuilder::MakeImage("above", canvas);
        stats = engine::GameObject::Create("hero")->AddComponent<PlayerGameplayStats>();
    }

    engine::TestHost host;
    engine::testing::UIBuilder ui;
    std::shared_ptr<GameFeelConfigSO> feel;
    engine::GameObject* canvas = engine::testing::UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* anchor = nullptr;
    PlayerGameplayStats* stats = nullptr;
};

}  // namespace game::testing
