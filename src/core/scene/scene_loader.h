#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scene/scene_load_config.h"
#include "core/scene/scene_name.h"
#include "engine/scene/async_operation.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

// Loads the game's scenes additively and asynchronously, optionally behind the loading scene, makes the new
// scene active and unloads the one that was active. A second load while one runs is refused unless it runs in
// the background. Main thread only; the state lives for the whole process.
class SceneLoader {
public:
    static constexpr const char* LoadingSceneName = "LoadingScene";

    SceneLoader() = delete;

    // Starts a load of the scene with default settings.
    static void LoadScene(SCENE_NAME scene);
    // The whole load. Callers do not wait for it; a refused load does nothing and calls nothing.
    static engine::Task<> LoadScene(SceneLoadConfig config);
    // Loads the config's scene and activates it.
    static engine::Task<> LoadSceneAsync(std::shared_ptr<const SceneLoadConfig> config,
                                         engine::CancellationToken token);
    // Unloads the scene when it is loaded.
    static engine::Task<> UnloadSceneAsync(std::string sceneName, engine::CancellationToken token);

    // Cancels every load in progress, then forgets that a load runs.
    static void ResetState();
    // Cancels the loads in progress that allow it.
    static void CancelAllLoadings();
    static void CancelLoading(std::string_view sceneName);
    // Makes the loaded scene of that name active; false when it is not loaded.
    static bool ActiveScene(std::string_view sceneName);
    static bool IsSceneLoading(std::string_view sceneName);
    // 0 to 1; 0 when that scene is not being loaded.
    static float GetLoadingProgress(std::string_view sceneName);
    // The scene the loader last loaded fresh.
    static const std::optional<std::string>& GetCurrentActiveScene() { return currentScene_; }

private:
    struct Loading {
        std::shared_ptr<engine::AsyncOperation> operation;
        std::shared_ptr<const SceneLoadConfig> config;
        std::shared_ptr<engine::CancellationTokenSource> source;
    };

    static engine::Task<> RunLoad(std::shared_ptr<const SceneLoadConfig> config, std::string previous,
                                  engine::CancellationToken token);
    static engine::Task<> AfterCancel(std::shared_ptr<const SceneLoadConfig> config);
    static void Cancel(Loading& loading);

    static inline std::optional<std::string> currentScene_;
    static inline bool isLoading_ = false;
    static inline std::map<std::string, Loading, std::less<>> loads_;
};

}  // namespace game
