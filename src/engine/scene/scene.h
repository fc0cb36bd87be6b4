#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class GameObject;
class Transform;

// A loaded set of root objects. Owned by the scene registry; hold it in a Ref<Scene>, which reads as
// missing once the scene is unloaded.
class Scene final : public Object {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The roots' transforms, without a copy; valid until a root is added or removed.
    std::span<Transform* const> rootTransforms() const { return roots_; }
    // The first object of that name, depth first over the roots, inactive ones included.
    GameObject* FindByName(std::string_view name) const;

private:
    friend class SceneRegistry;
    friend class Transform;
    friend class GameObject;
    friend class World;

    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    void MarkUnloaded() {
        loaded_ = false;
        MarkDestroyed();
    }

    std::string name_;
    int handle_;
    bool loaded_ = false;
    // Objects made while the scene builder runs wake only once the whole scene is built.
    bool building_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
