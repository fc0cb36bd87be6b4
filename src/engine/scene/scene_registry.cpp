/*
 * Owns the loaded scenes and carries out loads and unloads from a queue. Requests only append an
 * operation; RunOperations advances each one, and a finished load goes through Build, which makes
 * the scene asleep, runs its builder and then wakes its roots. Unloaded scenes are parked until
 * the end of the run, so pointers to them stay readable meanwhile. The active scene and the one
 * being built decide where new objects go.
 */
#include "engine/scene/scene_registry.h"

#include "engine/platform/log.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kHeldProgress = 0.9f;
}

SceneRegistry::SceneRegistry(World& world, std::string firstSceneName, int loadFrames)
    : world_(world), loadFrames_(std::max(1, loadFrames)), firstSceneName_(std::move(firstSceneName)) {
    active_ = NewScene(firstSceneName_);
}

SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::RegisterBuilder(std::string name, Builder builder) {
    // Registering a name again replaces its builder, also for loads already queued, since Build
    // looks it up when it runs.
    builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneRegistry::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (builders_.find(name) == builders_.end()) {
        Log::Error("LoadSceneAsync: no scene named '{}'", name);
        return nullptr;
    }
    Operation load;
    load.sceneName = std::string(name);
    load.mode = mode;
    return Enqueue(std::move(load));
}

void SceneRegistry::Load(std::string_view name) {
    // A non-null result means Enqueue has just appended this load, so it is the last element.
    // Immediate loads skip the frame counting in Advance.
    if (auto operation = LoadAsync(name, LoadSceneMode::Single)) operations_.back().immediate = true;
}

std::shared_ptr<AsyncOperation> SceneRegistry::UnloadAsync(Scene* scene) {
    if (!IsAlive(scene) || scene == dontDestroyOnLoad_) return nullptr;
    Operation unload;
    // Held as a Ref because an earlier operation may unload the scene first; Advance then just
    // completes this one.
    unload.unloadTarget = Ref<Scene>(scene);
    return Enqueue(std::move(unload));
}

std::shared_ptr<AsyncOperation> SceneRegistry::Enqueue(Operation operation) {
    operation.handle = std::make_shared<AsyncOperation>();
    operations_.push_back(std::move(operation));
    return operations_.back().handle;
}

bool SceneRegistry::SetActive(Scene* scene) {
    if (!IsAlive(scene) || !scene->isLoaded() || scene == dontDestroyOnLoad_) return false;
    active_ = scene;
    return true;
}

Scene* SceneRegistry::ByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

int SceneRegistry::count() const {
    return static_cast<int>(scenes_.size()) - (dontDestroyOnLoad_ ? 1 : 0);
}

Scene* SceneRegistry::At(int index) const {
    std::vector<Scene*> all = All();
    // All puts the DontDestroyOnLoad scene last, just past the valid range: with two ordinary
    // scenes plus that one, count() is 2 and index 2 answers nullptr.
    if (index < 0 || index >= count()) return nullptr;
    return all[static_cast<size_t>(index)];
}

std::vector<Scene*> SceneRegistry::All() const {
    std::vector<Scene*> all;
    CollectAll(all);
    return all;
}

void SceneRegistry::CollectAll(std::vector<Scene*>& into) const {
    into.clear();
    for (const auto& scene : scenes_) {
        if (scene.get() != dontDestroyOnLoad_) into.push_back(scene.get());
    }
    if (dontDestroyOnLoad_) into.push_back(dontDestroyOnLoad_);
}

void SceneRegistry::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    if (dontDestroyOnLoad_ == nullptr) dontDestroyOnLoad_ = NewScene(kDontDestroyOnLoadName);
    MoveToScene(object, dontDestroyOnLoad_);
}

void SceneRegistry::MoveToScene(GameObject* object, Scene* scene) {
    if (!IsAlive(object) || !IsAlive(scene) || object->scene() == scene) return;
    if (object->transform()->parent() != nullptr) {
        Log::Warning("'{}' is not a root object and stays in its scene", object->name());
        return;
    }
    // Read before the move, because liveness depends on the scene: an object taken out of a scene
    // still being built wakes here, and one moved into such a scene goes to sleep until Build
    // wakes it.
    const bool wasLive = object->IsLive();
    object->transform()->Detach();
    object->transform()->AttachLast(nullptr, scene);
    object->ApplyLiveChange(wasLive);
}

Scene* SceneRegistry::CreationScene() {
    // A scene under construction comes before the active one, so objects its builder creates
    // without naming a scene land in it.
    if (building_ != nullptr) return building_;
    if (active_ == nullptr) active_ = NewScene(firstSceneName_);
    return active_;
}

Scene* SceneRegistry::TemplateScene() {
    if (templates_ == nullptr) {
        templates_.reset(new Scene("Templates", nextHandle_++));
        templates_->loaded_ = true;
        // Never cleared, so IsLive stays false for everything in here and templates do not wake.
        // The scene is also kept out of scenes_, which hides it from lookups by name or index.
        templates_->building_ = true;
    }
    return templates_.get();
}

Scene* SceneRegistry::NewScene(std::string name) {
    // Scene's constructor is private, open to this class as a friend but not to std::make_unique.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextHandle_++)));
    scenes_.back()->loaded_ = true;
    return scenes_.back().get();
}

void SceneRegistry::RunOperations() {
    std::vector<Operation> current;
    // The queue is emptied first, so operations requested by callbacks during this run collect in
    // operations_ and wait for the next run.
    current.swap(operations_);
    std::vector<Operation> unfinished;
    for (Operation& operation : current) {
        if (!Advance(operation)) unfinished.push_back(std::move(operation));
    }
    // Unfinished operations go in front of the newly requested ones, keeping the order of request.
    operations_.insert(operations_.begin(), std::make_move_iterator(unfinished.begin()),
                       std::make_move_iterator(unfinished.end()));
    unloaded_.clear();
}

bool SceneRegistry::Advance(Operation& operation) {
    AsyncOperation& handle = *operation.handle;
    if (operation.unloadTarget.IsSet()) {
        if (Scene* scene = operation.unloadTarget.Get()) Unload(scene);
        handle.Complete();
        return true;
    }
    if (!operation.immediate) {
        // A held-back load whose handle nobody keeps can never be allowed to finish (its loader gave up).
        if (!handle.allowSceneActivation() && operation.handle.use_count() == 1) return true;
        operation.framesLoaded = std::min(operation.framesLoaded + 1, loadFrames_);
        // With loadFrames_ 3 the progress reads 0.3, 0.6, 0.9. A load held back by its handle
        // stays at 0.9, since framesLoaded is capped.
        handle.SetProgress(kHeldProgress * static_cast<float>(operation.framesLoaded) /
                           static_cast<float>(loadFrames_));
        if (operation.framesLoaded < loadFrames_ || !handle.allowSceneActivation()) return false;
    }
    Build(operation);
    handle.Complete();
    return true;
}

void SceneRegistry::Build(const Operation& operation) {
    Scene* scene = NewScene(operation.sceneName);
    scene->building_ = true;
    Scene* outerBuild = building_;
    // Set before the old scenes are unloaded, so objects made by callbacks of dying ones go into
    // the new scene. The outer value is restored afterwards.
    building_ = scene;
    if (operation.mode == LoadSceneMode::Single) {
        for (Scene* other : All()) {
            if (other != scene && other != dontDestroyOnLoad_) Unload(other);
        }
    }
    auto builder = builders_.find(operation.sceneName);
    if (builder != builders_.end()) {
        // If the builder fails, the failure is logged and the scene stays loaded with whatever it
        // had made.
        GuardedCall("scene builder", [&] { builder->second(*scene); });
    }
    building_ = outerBuild;
    // Must be cleared before the roots are woken below, because IsLive is false while it is set.
    scene->building_ = false;
    // Also done before waking, so objects created by the waking behaviours of a single-mode load
    // go into this scene.
    if (operation.mode == LoadSceneMode::Single || active_ == nullptr) active_ = scene;
    for (GameObject* root : scene->GetRootGameObjects()) {
        // Waking one root may destroy a later one or move it to another scene, so each is checked
        // again.
        if (IsAlive(root) && root->scene() == scene) root->ApplyLiveChange(false);
    }
}

void SceneRegistry::DestroyRoots(Scene* scene) {
    // Callbacks may add roots while others end; repeat until a pass ends none.
    while (!scene->roots_.empty()) {
        const std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) world_.DestroyImmediate(root);
        // A pass that destroyed nothing would repeat forever, so the loop gives up.
        if (std::none_of(roots.begin(), roots.end(), [](GameObject* root) { return root->IsDestroyed(); })) {
            Log::Error("unloading '{}': objects could not be destroyed", scene->name());
            break;
        }
    }
}

// The scene must be in scenes_; the template scene is not, so UnloadEverything ends it separately.
void SceneRegistry::Unload(Scene* scene) {
    DestroyRoots(scene);
    scene->MarkUnloaded();
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    // Ownership moves to unloaded_, which keeps the Scene object in memory until the queue run or
    // UnloadEverything finishes.
    unloaded_.push_back(std::move(*it));
    scenes_.erase(it);
    if (scene == dontDestroyOnLoad_) dontDestroyOnLoad_ = nullptr;
    if (scene == active_) ChooseActiveAfterUnload();
}

void SceneRegistry::ChooseActiveAfterUnload() {
    // Picks the earliest loaded ordinary scene that is left. With none, active_ stays null and
    // CreationScene makes a new scene when one is needed.
    active_ = nullptr;
    for (Scene* scene : All()) {
        if (scene != dontDestroyOnLoad_) {
            active_ = scene;
            return;
        }
    }
}

void SceneRegistry::UnloadEverything() {
    // The loop below takes the front scene afresh each time, because callbacks may add scenes
    // while others are unloaded.
    building_ = nullptr;
    while (!scenes_.empty()) Unload(scenes_.front().get());
    if (templates_) {
        DestroyRoots(templates_.get());
        templates_->MarkUnloaded();
        unloaded_.push_back(std::move(templates_));
    }
    active_ = nullptr;
    // Pending operations are dropped without completing their handles.
    operations_.clear();
    unloaded_.clear();
}

}  // namespace engine
