/*
 * Registers a builder for each scene of the enum and for the loader's own loading scene, all under
 * their text names. The builders are empty and add nothing.
 */
#include "core/scene/game_scenes.h"

#include "core/scene/scene_loader.h"
#include "core/scene/scene_name.h"
#include "engine/scene/scene_manager.h"

namespace game {

void RegisterGameScenes() {
    for (SCENE_NAME scene : {SCENE_NAME::S_Loading, SCENE_NAME::S_Main, SCENE_NAME::S_GamePlay}) {
        engine::SceneManager::RegisterSceneBuilder(SceneNameText(scene), [](engine::Scene&) {});
    }
    engine::SceneManager::RegisterSceneBuilder(SceneLoader::LoadingSceneName, [](engine::Scene&) {});
}

}  // namespace game
