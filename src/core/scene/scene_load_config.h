#pragma once

#include <functional>
#include <string>

#include "core/scene/scene_name.h"
#include "engine/tasks/task.h"

namespace game {

// One scene load: its switches (all off) and the awaitable callbacks called at fixed points (all unset).
struct SceneLoadConfig {
    explicit SceneLoadConfig(std::string sceneName) : SceneName(std::move(sceneName)) {}
    explicit SceneLoadConfig(SCENE_NAME scene) : SceneName(SceneNameText(scene)) {}

    std::string SceneName;
    // Put the loading scene on screen during the load.
    bool ShowLoadingScreen = false;
    // Accepted even while another load runs.
    bool LoadInBackGround = false;
    // CancelLoading and CancelAllLoadings may cancel this load.
    bool CanBeCancelled = false;
    // Keep the scene that was active when the load began.
    bool DontUnloadCurrentScene = false;
    bool DontActiveNewScene = false;

    // Progress of the scene load, 0 to 1.
    std::function<engine::Task<>(float)> OnLoadingProgress;
    // The scene is loaded; called with its name.
    std::function<engine::Task<>(const std::string&)> OnSceneLoaded;
    // The previous scene was unloaded; called with its name.
    std::function<engine::Task<>(const std::string&)> OnSceneUnloaded;
    std::function<engine::Task<>()> OnLoadStarted;
    // The load and the unload are done.
    std::function<engine::Task<>()> OnLoadCompleted;
    std::function<engine::Task<>()> OnLoadCancelled;
    // Last call of a successful load; not awaited.
    std::function<engine::Task<>()> OnLoadFinished;
};

}  // namespace game
