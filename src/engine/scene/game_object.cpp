#include "engine/scene/game_object.h"

#include "engine/platform/log.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    return World::Current().NewGameObject(std::move(name), scene);
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : World::Current().scenes().All()) {
        if (GameObject* found = scene->FindByName(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

bool GameObject::IsLive() const {
    return !IsDestroyed() && scene_ != nullptr && !scene_->building_ && activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasLive = IsLive();
    activeSelf_ = active;
    ApplyLiveChange(wasLive);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    transform_->SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    if (destroying_ || IsDestroyed()) {
        Log::Error("AddComponent: '{}' is destroyed", name_);
        return false;
    }
    Component* added = component.get();
    added->gameObject_ = this;
    components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(added);
    if (behaviour == nullptr || !IsLive()) return true;
    behaviour->RunAwake();
    if (behaviour->enabled_ && !behaviour->IsDestroyed() && IsLive()) behaviour->Enable();
    return true;
}

void GameObject::ApplyLiveChange(bool wasLive) {
    const bool live = IsLive();
    if (live && !wasLive) ActivateTree();
    if (wasLive && !live) DeactivateTree();
}

void GameObject::ActivateTree() {
    if (!IsLive()) return;
    for (Behaviour* behaviour : GetComponents<Behaviour>()) {
        if (behaviour->IsDestroyed() || behaviour->destroying_) continue;
        if (!behaviour->awake_) behaviour->RunAwake();
        // Awake may have switched this object off.
        if (!IsLive()) return;
        if (behaviour->enabled_ && !behaviour->IsDestroyed()) behaviour->Enable();
    }
    const std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        GameObject* object = child->gameObject();
        if (child->parent() == transform_ && object->IsLive()) object->ActivateTree();
    }
}

void GameObject::DeactivateTree() {
    for (Behaviour* behaviour : GetComponents<Behaviour>()) {
        if (!behaviour->IsDestroyed()) behaviour->Disable();
    }
    const std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        if (child->parent() == transform_ && child->gameObject()->activeSelf_) {
            child->gameObject()->DeactivateTree();
        }
    }
}

void GameObject::SetSceneInTree(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_) child->gameObject()->SetSceneInTree(scene);
}

}  // namespace engine
