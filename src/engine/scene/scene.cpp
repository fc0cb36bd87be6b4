/*
 * Answers queries over a scene's root list without changing it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/game_object.h"

namespace engine {

namespace {

GameObject* FindInTree(Transform* top, std::string_view name) {
    // The top object is tested first, so a root wins over its own descendants of the same name.
    if (top->gameObject()->name() == name) return top->gameObject();
    Transform* found = top->FindDescendant(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

// The result is a snapshot, so callers can destroy or move roots while walking it, as
// SceneRegistry does.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) roots.push_back(root->gameObject());
    return roots;
}

GameObject* Scene::FindByName(std::string_view name) const {
    for (Transform* root : roots_) {
        if (GameObject* found = FindInTree(root, name)) return found;
    }
    return nullptr;
}

}  // namespace engine
