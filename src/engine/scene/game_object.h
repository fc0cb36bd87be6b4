#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/update_group.h"

namespace engine {

class Scene;

// A named object in a scene, with a Transform and components in the order they were added.
// Created with Create (owned by the current host's world) and ended with Destroy.
class GameObject final : public Object {
public:
    // A new active root object in scene (default: the scene being built, else the active scene).
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // The first object of that name in any loaded scene, inactive ones included; nullptr if none.
    static GameObject* Find(std::string_view name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Scene* scene() const { return scene_; }
    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Cached: refreshed when this object or an ancestor changes active state or parent.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Same as transform()->SetParent.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // Adds a T constructed from args. nullptr on an object that is being destroyed.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(component)->copy_ = &CopyAs<T>;
        }
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            Behaviour* behaviour = component;
            behaviour->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>;
            behaviour->wantsLateUpdate_ =
                !std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>;
            behaviour->updateGroup_ = UpdateGroupOf<T>();
            behaviour->lateUpdateGroup_ = LateUpdateGroupOf<T>();
        }
        return Attach(std::move(owned)) ? component : nullptr;
    }

    // Raised whenever a component is added or removed: what was found among the components stays right
    // while it holds.
    uint32_t componentChanges() const { return componentChanges_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    // Calls visit(T&) for each of this object's own components of type T, in order, allocating nothing;
    // visit must not add or remove components.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
    }

    // This object first, then its descendants depth first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children_) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Transform;
    friend class SceneRegistry;
    friend class Behaviour;
    friend struct ObjectCloner;

    GameObject(std::string name, Scene* scene);

    template <class T>
    static std::unique_ptr<Component> CopyAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectOwn(found);
        for (Transform* child : transform_->children_) {
            child->gameObject()->CollectInChildren(found, includeInactive);
        }
    }

    GameObject* Parent() const;
    // Adds an owned component and wakes it when the object is live; false when refused.
    bool Attach(std::unique_ptr<Component> component);
    // Active in the hierarchy of a scene that has finished building: its behaviours may run.
    bool IsLive() const;
    // Runs the lifecycle for a change of IsLive from wasLive.
    void ApplyLiveChange(bool wasLive);
    // Recomputes the cached activeInHierarchy from activeSelf and the parent's cache, and the subtree's
    // when it changed; call after activeSelf or the parent changed.
    void RefreshActiveInHierarchy();
    void ActivateTree();
    void DeactivateTree();
    void SetSceneInTree(Scene* scene);
    // OnTransformChildrenChanged of this object's live behaviours.
    void NotifyChildrenChanged();
    void MarkEnded() { MarkDestroyed(); }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentChanges_ = 0;
};

inline bool GameObject::IsLive() const {
    return !IsDestroyed() && scene_ != nullptr && !scene_->building_ && activeInHierarchy();
}

}  // namespace engine
