#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// The loaded scenes, the active one, the scene builders by name and the pending loads and unloads.
class SceneRegistry {
public:
    static constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";
    using Builder = std::function<void(Scene&)>;

    SceneRegistry(World& world, std::string firstSceneName, int loadFrames);
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;
    ~SceneRegistry();

    void RegisterBuilder(std::string name, Builder builder);
    // nullptr when no builder has that name.
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadSceneMode mode);
    // Single-mode load that completes at the end of this frame.
    void Load(std::string_view name);
    // nullptr when the scene is not loaded or is the DontDestroyOnLoad scene.
    std::shared_ptr<AsyncOperation> UnloadAsync(Scene* scene);

    Scene* Active() const { return active_; }
    bool SetActive(Scene* scene);
    // The first loaded scene of that name (the DontDestroyOnLoad scene included), or nullptr.
    Scene* ByName(std::string_view name) const;
    // Loaded scenes, without the DontDestroyOnLoad scene.
    int count() const;
    Scene* At(int index) const;
    void DontDestroyOnLoad(class GameObject* object);
    void MoveToScene(GameObject* object, Scene* scene);

    // Where new objects go: the scene being built, else the active scene (made when there is none).
    Scene* CreationScene();
    // Every loaded scene, the DontDestroyOnLoad scene last.
    std::vector<Scene*> All() const;
    // The same into `into` (cleared first), allocating nothing once it has grown.
    void CollectAll(std::vector<Scene*>& into) const;
    // Holds template objects outside every scene: listed nowhere, never unloaded but with everything, and
    // never finished building, so nothing in it wakes. Made on first use.
    Scene* TemplateScene();

    // Loads and unloads not finished yet.
    size_t PendingOperationCount() const { return operations_.size(); }
    // End-of-frame phase: advance loads, build the scenes allowed to activate, run unloads; drops a
    // held-back load once its handle is released.
    void RunOperations();
    // Destroys the objects of every scene and forgets the scenes.
    void UnloadEverything();

private:
    struct Operation {
        std::shared_ptr<AsyncOperation> handle;
        std::string sceneName;
        LoadSceneMode mode = LoadSceneMode::Additive;
        Ref<Scene> unloadTarget;
        bool immediate = false;
        int framesLoaded = 0;
    };

    std::shared_ptr<AsyncOperation> Enqueue(Operation operation);
    // True when the operation finished this phase.
    bool Advance(Operation& operation);
    void Build(const Operation& operation);
    void Unload(Scene* scene);
    void DestroyRoots(Scene* scene);
    Scene* NewScene(std::string name);
    void ChooseActiveAfterUnload();

    World& world_;
    int loadFrames_;
    int nextHandle_ = 1;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* dontDestroyOnLoad_ = nullptr;
    std::unique_ptr<Scene> templates_;
    Scene* building_ = nullptr;
    std::vector<Operation> operations_;
    // Unloaded scenes, kept until the end of the scene phase.
    std::vector<std::unique_ptr<Scene>> unloaded_;
    std::string firstSceneName_;
};

}  // namespace engine
