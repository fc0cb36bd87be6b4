#pragma once

#include <optional>

#include "app/game_setup.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_settings.h"
#include "core/scene/scene_name.h"
#include "engine/scene/scene_manager.h"

namespace game::testing {

// Sets the game up as the main job does and loads the loading scene, which runs the start. The remote data
// site is not part of the tests: its check ends at once.
inline void SetUpAndLoadTheGame() {
    SetUpGame(OSTIV_CONTENT_DIR);
    RemoteDataManager::SetSettingsSource([] {
        RemoteDataSettingsSO settings;
        settings.Enabled = false;
        return std::optional<RemoteDataSettingsSO>(settings);
    });
    engine::SceneManager::LoadSceneAsync(SceneNameText(SCENE_NAME::S_Loading), engine::LoadSceneMode::Single);
}

}  // namespace game::testing
