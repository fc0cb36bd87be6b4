#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

namespace engine {

class GameObject;

// Scene operations of the current host.
class SceneManager {
public:
    static void RegisterSceneBuilder(std::string name, SceneRegistry::Builder builder);
    // Loads over the next frames; stops at progress 0.9 while allowSceneActivation is false. The scene is
    // built at the end of a frame. Single mode first unloads every scene but DontDestroyOnLoad.
    // nullptr for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Single-mode load done at the end of this frame (a game reload).
    static void LoadScene(std::string_view name);
    // Destroys the scene's objects at the end of this frame. nullptr when it is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    // False for a scene that is not loaded, or the DontDestroyOnLoad scene.
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneAt(int index);
    static int sceneCount();
    // Moves a root object into the DontDestroyOnLoad scene, which is never unloaded.
    static void DontDestroyOnLoad(GameObject* object);
    // Moves a root object into another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene* scene);
};

}  // namespace engine
