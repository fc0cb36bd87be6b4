/*
 * Forwards each static call to the scene registry of the current world and keeps no state of its
 * own.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/world.h"

namespace engine {

namespace {
// Looked up anew on every call, so a call acts on whichever world is current at that moment.
SceneRegistry& Scenes() {
    return World::Current().scenes();
}
}  // namespace

void SceneManager::RegisterSceneBuilder(std::string name, SceneRegistry::Builder builder) {
    Scenes().RegisterBuilder(std::move(name), std::move(builder));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadAsync(name, mode);
}

void SceneManager::LoadScene(std::string_view name) {
    Scenes().Load(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // When several loaded scenes share the name, the one loaded first is unloaded; pass the Scene
    // itself to choose another.
    return Scenes().UnloadAsync(Scenes().ByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return Scenes().UnloadAsync(scene);
}

Scene* SceneManager::GetActiveScene() {
    return Scenes().Active();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    return Scenes().SetActive(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Scenes().ByName(name);
}

Scene* SceneManager::GetSceneAt(int index) {
    return Scenes().At(index);
}

int SceneManager::sceneCount() {
    // Leaves out the DontDestroyOnLoad scene, so valid indices for GetSceneAt run from 0 to this
    // count minus 1.
    return Scenes().count();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Scenes().DontDestroyOnLoad(object);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    Scenes().MoveToScene(object, scene);
}

}  // namespace engine
