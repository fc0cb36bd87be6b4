#include "engine/scene/game_object.h"

#include <deque>
#include <vector>

#include "engine/platform/log.h"

#include "engine/scene/guarded_call.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The lists a tree walk iterates while the callbacks it runs may change them, copied into vectors kept one
// per nesting depth, so that switching objects on and off allocates nothing once warm. Main thread only.
template <class T>
class WalkSnapshots {
public:
    // The current depth's vector, emptied, for the lease's lifetime.
    class Lease {
    public:
        explicit Lease(WalkSnapshots& owner) : owner_(owner), list_(owner.Take()) {}
        ~Lease() { --owner_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T*>& list() { return list_; }

    private:
        WalkSnapshots& owner_;
        std::vector<T*>& list_;
    };

private:
    std::vector<T*>& Take() {
        if (depth_ == levels_.size()) levels_.emplace_back();
        std::vector<T*>& list = levels_[depth_++];
        list.clear();
        return list;
    }

    std::deque<std::vector<T*>> levels_;  // growing a deque at its end keeps the levels in place
    size_t depth_ = 0;
};

WalkSnapshots<Behaviour>& BehaviourSnapshots() {
    static WalkSnapshots<Behaviour> snapshots;
    return snapshots;
}

WalkSnapshots<Transform>& ChildSnapshots() {
    static WalkSnapshots<Transform> snapshots;
    return snapshots;
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform_ = transform.get();
    transform_->AttachTo(this, transform_);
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

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = Parent();
    const bool active = activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
    // Each child's cache follows its parent's: when this one holds, so do the children's.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (Transform* child : transform_->children_) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasLive = IsLive();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    ApplyLiveChange(wasLive);
    if (GameObject* parent = Parent()) parent->NotifyChildrenChanged();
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
    added->AttachTo(this, transform_);
    components_.push_back(std::move(component));
    ++componentChanges_;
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
    {
        WalkSnapshots<Behaviour>::Lease behaviours(BehaviourSnapshots());
        CollectOwn(behaviours.list());
        for (Behaviour* behaviour : behaviours.list()) {
            if (behaviour->IsDestroyed() || behaviour->destroying_) continue;
            if (!behaviour->awake_) behaviour->RunAwake();
            // Awake may have switched this object off.
            if (!IsLive()) return;
            if (behaviour->enabled_ && !behaviour->IsDestroyed()) behaviour->Enable();
        }
    }
    WalkSnapshots<Transform>::Lease children(ChildSnapshots());
    children.list().assign(transform_->children_.begin(), transform_->children_.end());
    for (Transform* child : children.list()) {
        GameObject* object = child->gameObject();
        if (child->parent() == transform_ && object->IsLive()) object->ActivateTree();
    }
}

void GameObject::DeactivateTree() {
    // A handler may switch off more of the tree (its own object's children included) or switch part of
    // it on again: whatever is no longer live is taken down, each behaviour once, and a re-activated
    // object is left to its own activation. Children are walked whatever their own switch says, since one
    // switched off during this walk still holds live behaviours.
    {
        WalkSnapshots<Behaviour>::Lease behaviours(BehaviourSnapshots());
        CollectOwn(behaviours.list());
        for (Behaviour* behaviour : behaviours.list()) {
            if (IsLive()) return;
            if (!behaviour->IsDestroyed()) behaviour->Disable();
        }
    }
    WalkSnapshots<Transform>::Lease children(ChildSnapshots());
    children.list().assign(transform_->children_.begin(), transform_->children_.end());
    for (Transform* child : children.list()) {
        GameObject* object = child->gameObject();
        if (child->parent() == transform_ && !object->IsLive()) object->DeactivateTree();
    }
}

void GameObject::NotifyChildrenChanged() {
    // By index: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (behaviour == nullptr || !behaviour->live_) continue;
        GuardedCall("OnTransformChildrenChanged", [behaviour] { behaviour->OnTransformChildrenChanged(); });
    }
}

void GameObject::SetSceneInTree(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_) child->gameObject()->SetSceneInTree(scene);
}

}  // namespace engine
