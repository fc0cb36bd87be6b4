/*
 * Runs one scene load as a chain of coroutines: LoadScene accepts or refuses the request and owns
 * the clean-up, RunLoad fixes the order of loading, unloading and callbacks, and LoadSceneAsync
 * drives the engine operation. While a fresh load is in LoadSceneAsync, its entry in loads_ lets
 * the query and cancel methods reach it; the entry goes when that coroutine ends. Cancellation
 * travels up as an exception to LoadScene, which then runs AfterCancel, while other failures end
 * there as a warning.
 */
#include "core/scene/scene_loader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/frame_waits.h"

namespace game {

namespace {

// The engine holds a load at this progress until activation is allowed.
constexpr float kHeldProgress = 0.9f;

float ReportedProgress(const engine::AsyncOperation& operation) {
    return std::clamp(operation.progress() / kHeldProgress, 0.0f, 1.0f);
}

// Gives null both for an unknown scene and for one that is still loading, so callers can treat a
// result as ready to activate or unload.
engine::Scene* LoadedScene(std::string_view name) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
    return scene != nullptr && scene->isLoaded() ? scene : nullptr;
}

// The caller keeps the operation alive while it waits.
engine::PredicateWait WaitDone(const engine::AsyncOperation* operation, engine::CancellationToken token) {
    return engine::WaitUntil([operation] { return operation->isDone(); }, std::move(token));
}

// A scene the engine cannot start becomes an exception here, so the waits below get a real
// operation; LoadScene catches it and logs the warning.
std::shared_ptr<engine::AsyncOperation> BeginAdditiveLoad(std::string_view name) {
    auto operation = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!operation) throw std::runtime_error("the engine has no scene named '" + std::string(name) + "'");
    return operation;
}

// Keeps the config, and so the callback's captures, alive until the task it started ends.
engine::Task<> RunDetached(std::shared_ptr<const SceneLoadConfig> /*config*/, engine::Task<> task) {
    co_await std::move(task);
}

// Runs its action when the coroutine that owns it ends in any way.
template <class F>
class AtExit {
public:
    explicit AtExit(F action) : action_(std::move(action)) {}
    // A copy would run the action a second time.
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { action_(); }

private:
    F action_;
};

}  // namespace

void SceneLoader::LoadScene(SCENE_NAME scene) {
    LoadScene(SceneLoadConfig(scene)).Forget();
}

engine::Task<> SceneLoader::LoadScene(SceneLoadConfig request) {
    // Both refusals return before the AtExit below exists, so a refused request does not clear the
    // flag of the load that is running.
    if (request.SceneName.empty()) co_return;
    if (isLoading_ && !request.LoadInBackGround) co_return;
    isLoading_ = true;
    auto source = std::make_shared<engine::CancellationTokenSource>();
    // Declared outside the try so that it runs after AfterCancel too: this load gives up the flag
    // only when its clean-up has ended.
    AtExit end([source] {
        isLoading_ = false;
        source->Dispose();
    });
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // The name is copied because the scene object may be gone by the time the name is compared and
    // used.
    std::string previous = active != nullptr ? active->name() : std::string();
    auto config = std::make_shared<const SceneLoadConfig>(std::move(request));

    bool cancelled = false;
    try {
        co_await RunLoad(config, std::move(previous), source->Token());
    } catch (const engine::OperationCanceledException&) {
        // C++ allows no co_await inside a catch block, so the cancellation is only noted here and
        // handled below.
        cancelled = true;
    } catch (const std::exception& e) {
        engine::Log::Warning("SceneLoader: loading '{}' failed: {}", config->SceneName, e.what());
    } catch (...) {
        engine::Log::Warning("SceneLoader: loading '{}' failed", config->SceneName);
    }
    if (!cancelled) co_return;
    try {
        co_await AfterCancel(config);
    } catch (...) {
        engine::Log::Warning("SceneLoader: clean-up after cancelling '{}' failed", config->SceneName);
    }
}

engine::Task<> SceneLoader::RunLoad(std::shared_ptr<const SceneLoadConfig> config, std::string previous,
                                    engine::CancellationToken token) {
    const SceneLoadConfig& c = *config;
    if (c.OnLoadStarted) co_await c.OnLoadStarted();
    bool unloadPrevious;
    if (c.ShowLoadingScreen) {
        const std::shared_ptr<engine::AsyncOperation> showLoading = BeginAdditiveLoad(LoadingSceneName);
        co_await WaitDone(showLoading.get(), token);
        co_await LoadSceneAsync(config, token);
        co_await UnloadSceneAsync(LoadingSceneName, token);
        // The requested scene must not be unloaded again: a load of S_Main from S_Main keeps it, a
        // load of S_GamePlay from S_Main unloads S_Main.
        unloadPrevious = previous != LoadingSceneName && previous != c.SceneName;
    } else {
        co_await LoadSceneAsync(config, token);
        unloadPrevious = previous != c.SceneName && !c.DontUnloadCurrentScene;
    }
    if (unloadPrevious) {
        co_await UnloadSceneAsync(previous, token);
        if (c.OnSceneUnloaded) co_await c.OnSceneUnloaded(previous);
    }
    if (c.OnLoadCompleted) co_await c.OnLoadCompleted();
    co_await engine::NextFrame(token);
    if (c.OnLoadFinished) RunDetached(config, c.OnLoadFinished()).Forget();
}

engine::Task<> SceneLoader::AfterCancel(std::shared_ptr<const SceneLoadConfig> config) {
    if (config->OnLoadCancelled) co_await config->OnLoadCancelled();
    if (!config->ShowLoadingScreen || config->DontUnloadCurrentScene) co_return;
    co_await UnloadSceneAsync(LoadingSceneName, {});
}

engine::Task<> SceneLoader::LoadSceneAsync(std::shared_ptr<const SceneLoadConfig> config,
                                           engine::CancellationToken token) {
    const std::string name = config->SceneName;
    if (engine::Scene* existing = LoadedScene(name)) {
        engine::SceneManager::SetActiveScene(existing);
        if (config->OnSceneLoaded) co_await config->OnSceneLoaded(name);
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> operation = BeginAdditiveLoad(name);
    // Activation is held back so that the loop below can report progress and still stop on a
    // cancellation before the scene goes live.
    operation->SetAllowSceneActivation(false);
    auto linked = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(token));
    // The entry holds the linked source, not the parent, so a cancel by name reaches the load only
    // while this coroutine runs.
    loads_[name] = Loading{operation, config, linked};
    AtExit end([name, linked] {
        loads_.erase(name);
        linked->Dispose();
    });
    const engine::CancellationToken loadToken = linked->Token();

    while (!operation->isDone() && !loadToken.IsCancellationRequested()) {
        const float progress = operation->progress();
        if (config->OnLoadingProgress) {
            // The held range is stretched to the full one: 0.45 is reported as 0.5 and 0.9 as 1.
            co_await config->OnLoadingProgress(std::clamp(progress / kHeldProgress, 0.0f, 1.0f));
        }
        // Read again because the awaited callback may have taken several frames.
        if (operation->progress() >= kHeldProgress) break;
        co_await engine::NextFrame(loadToken);
    }
    // The loop also ends quietly on cancellation; throwing here keeps a cancelled load from being
    // allowed to activate.
    loadToken.ThrowIfCancellationRequested();
    operation->SetAllowSceneActivation(true);
    co_await WaitDone(operation.get(), loadToken);

    engine::Ref<engine::Scene> scene = LoadedScene(name);
    if (!scene) co_return;
    currentScene_ = name;
    co_await engine::NextFrame(loadToken);
    if (config->OnSceneLoaded) co_await config->OnSceneLoaded(name);
    // The scene is tested again because the frame wait and the callback give other code time to
    // unload it.
    if (!config->DontActiveNewScene && scene) engine::SceneManager::SetActiveScene(scene.Get());
}

engine::Task<> SceneLoader::UnloadSceneAsync(std::string sceneName, engine::CancellationToken token) {
    engine::Scene* scene = LoadedScene(sceneName);
    if (scene == nullptr) co_return;
    const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(scene);
    if (unload) co_await WaitDone(unload.get(), token);
}

void SceneLoader::ResetState() {
    CancelAllLoadings();
    isLoading_ = false;
}

void SceneLoader::Cancel(Loading& loading) {
    if (!loading.config->CanBeCancelled || loading.source->IsCancellationRequested()) return;
    engine::GuardedCall("SceneLoader: cancelling a loading", [&] {
        loading.source->Cancel();
        loading.source->Dispose();
    });
}

void SceneLoader::CancelAllLoadings() {
    // A cancellation resumes its load at once, which removes the entry: walk a copy.
    std::map<std::string, Loading, std::less<>> current = loads_;
    for (auto& [name, loading] : current) Cancel(loading);
}

void SceneLoader::CancelLoading(std::string_view sceneName) {
    auto found = loads_.find(sceneName);
    if (found == loads_.end()) return;
    // A copy, because cancelling resumes the load at once and its AtExit erases the map entry that
    // found points to.
    Loading loading = found->second;
    Cancel(loading);
}

bool SceneLoader::ActiveScene(std::string_view sceneName) {
    engine::Scene* scene = LoadedScene(sceneName);
    return scene != nullptr && engine::SceneManager::SetActiveScene(scene);
}

bool SceneLoader::IsSceneLoading(std::string_view sceneName) {
    return loads_.find(sceneName) != loads_.end();
}

float SceneLoader::GetLoadingProgress(std::string_view sceneName) {
    auto found = loads_.find(sceneName);
    return found != loads_.end() ? ReportedProgress(*found->second.operation) : 0.0f;
}

}  // namespace game
