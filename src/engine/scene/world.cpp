/*
 * Owns every game object and drives the frame phases over the lists of behaviours and animated
 * components. Destruction goes through stages: Destroy queues a reference, RunEndOfFrame passes
 * the queue to DestroyImmediate, which runs the callbacks and marks the object ended, and
 * ownership then moves to released_. Memory is freed only when released_ is cleared, so code still
 * running in an ended object keeps valid storage. Since callbacks may destroy, create or reparent
 * objects, the loops here work on copied lists, swapped queues and references that are checked
 * before use.
 */
#include "engine/scene/world.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/host.h"
#include "engine/scene/animated_component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Asks for every cache line of an object, without reading it.
template <class T>
void PrefetchWhole(const T* object) {
    if (object == nullptr) return;
    const char* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
    // The object need not begin on a line boundary, so the steps can miss its last line: 100 bytes
    // starting 60 into a line are touched at 60 and 124, while the end lies at 159.
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

void CollectTree(GameObject* top, std::vector<GameObject*>& tree) {
    // Parents come before their children and siblings keep their order; destruction and
    // CollectLiveBehaviours visit objects in this order.
    tree.push_back(top);
    Transform* transform = top->transform();
    for (int i = 0; i < transform->childCount(); ++i) CollectTree(transform->GetChild(i)->gameObject(), tree);
}

// Null, already destroyed and Transform targets are not destroyed.
bool IsDestroyable(const Object* object) {
    if (object == nullptr || object->IsDestroyed()) return false;
    if (dynamic_cast<const Transform*>(object) != nullptr) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return false;
    }
    if (dynamic_cast<const GameObject*>(object) == nullptr &&
        dynamic_cast<const Component*>(object) == nullptr) {
        Log::Error("Destroy: only GameObjects and Components can be destroyed");
        return false;
    }
    return true;
}

}  // namespace

World::World(std::string firstSceneName, int sceneLoadFrames)
    : animations_(&AnimatedComponent::animationSlot_),
      scenes_(*this, std::move(firstSceneName), sceneLoadFrames) {}

World::~World() {
    // Runs while all members still exist, so callbacks fired by the teardown can still use the
    // lists and queues.
    DestroyEverything();
}

World& World::Current() {
    Host* host = Host::Current();
    if (host == nullptr) throw std::logic_error("no current Host");
    return host->world();
}

GameObject* World::NewGameObject(std::string name, Scene* scene) {
    // A null, ended or unloaded scene falls back to the creation scene, so the object always has a
    // scene whose roots it can join.
    Scene* target = IsAlive(scene) && scene->isLoaded() ? scene : scenes_.CreationScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), target));
    GameObject* object = owned.get();
    // Keyed by its own address, which lets Release find and take the owning pointer from a raw
    // one.
    objects_.emplace(object, std::move(owned));
    target->roots_.push_back(object->transform());
    return object;
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!IsDestroyable(object)) return;
    // A zero, negative or non-finite delay means the end of this frame. Otherwise the due time is
    // absolute: 0.5 requested at time 10 is due at 10.5.
    if (std::isfinite(delaySeconds) && delaySeconds > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(object), time_ + delaySeconds});
    } else {
        pendingDestroys_.emplace_back(object);
    }
}

void World::DestroyImmediate(Object* object) {
    if (!IsDestroyable(object)) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyTree(gameObject);
    } else {
        DestroyComponent(static_cast<Component*>(object));
    }
}

void World::DestroyTree(GameObject* root) {
    // A callback may ask to destroy an object that is already being ended; this stops the second
    // pass.
    if (root->destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole tree is flagged before any callback runs, so nested destroy calls on its members
    // return at once and SetParent refuses them as new parents.
    for (GameObject* object : tree) {
        object->destroying_ = true;
        for (auto& component : object->components_) component->destroying_ = true;
    }
    // Every behaviour is disabled before the first RunDestroy, so none is disabled after a
    // neighbour has already gone through its destruction.
    for (GameObject* object : tree) {
        for (Behaviour* behaviour : object->GetComponents<Behaviour>()) behaviour->Disable();
    }
    for (GameObject* object : tree) {
        for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
            behaviour->RunDestroy();
        }
    }
    for (GameObject* object : tree) Release(object);
}

void World::Release(GameObject* object) {
    GameObject* parent = object->Parent();
    // Only the top of a dying tree leaves its sibling list. Objects below it have a parent that is
    // also being destroyed, so their links stay as they are.
    if (parent == nullptr || !parent->destroying_) {
        object->transform_->Detach();
        if (parent != nullptr) parent->NotifyChildrenChanged();
    }
    for (auto& component : object->components_) component->MarkEnded();
    object->MarkEnded();
    // Extracting moves the ownership without freeing the object, which children released after it
    // still reach as their parent.
    auto node = objects_.extract(object);
    if (!node.empty()) released_.push_back(std::move(node.mapped()));
}

void World::DestroyComponent(Component* component) {
    if (component->destroying_) return;
    component->destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->Disable();
        behaviour->RunDestroy();
    }
    auto& owned = component->gameObject_->components_;
    // Searched only after the callbacks, which may have added or removed components and so moved
    // the entries.
    auto it =
        std::find_if(owned.begin(), owned.end(), [component](const auto& c) { return c.get() == component; });
    component->MarkEnded();
    if (it == owned.end()) return;
    released_.push_back(std::move(*it));
    owned.erase(it);
    ++component->gameObject_->componentChanges_;
}

void World::DestroyEverything() {
    // Goes first because its callbacks may queue starts and destroys; the clears below then
    // discard them, and the memory is freed last.
    scenes_.UnloadEverything();
    startQueue_.clear();
    pendingDestroys_.clear();
    delayedDestroys_.clear();
    released_.clear();
}

void World::RunStarts() {
    // Behaviours queued by a running Start go into the other vector, so they wait for the next
    // RunStarts and cannot disturb this loop.
    startsRunning_.swap(startQueue_);
    for (const Ref<Behaviour>& entry : startsRunning_) {
        Behaviour* behaviour = entry.Get();
        if (behaviour == nullptr || behaviour->started_ || !behaviour->live_) continue;
        // Set before the call, so a second entry for the same behaviour is skipped, even in this
        // batch.
        behaviour->started_ = true;
        GuardedCall("Start", [behaviour] { behaviour->Start(); });
    }
    startsRunning_.clear();
}

void World::RunUpdates() {
    updates_.ForEach([](Behaviour* behaviour) {
        // A behaviour enabled after this frame's RunStarts is passed over until its Start has run.
        if (behaviour->started_) GuardedCall("Update", [behaviour] { behaviour->Update(); });
    });
}

void World::RunAnimations(const FrameTime& time) {
    animations_.ForEach(
        [&time](AnimatedComponent* component) {
            // Components of inactive owners can be in the list, so each is tested here. The second
            // function passed to ForEach only prefetches the owner, the first thing this test
            // reads.
            const GameObject* owner = component->gameObject();
            // The owner's active flag first: most of the pooled objects' components are asleep.
            if (owner == nullptr || !owner->activeInHierarchy() || component->IsDestroyed() ||
                !owner->IsLive())
                return;
            GuardedCall("AdvanceAnimation", [&] { component->AdvanceAnimation(time); });
        },
        [](const AnimatedComponent* component) { PrefetchWhole(component->gameObject()); });
}

void World::RunLateUpdates() {
    lateUpdates_.ForEach([](Behaviour* behaviour) {
        if (behaviour->started_) GuardedCall("LateUpdate", [behaviour] { behaviour->LateUpdate(); });
    });
}

void World::RunDueDestroys() {
    // Entries still waiting move to the front and due ones to the back, both in request order: at
    // time 10, dues 12, 9, 11, 10 become 12, 11 and then 9, 10. An entry due exactly now counts as
    // due.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [this](const DelayedDestroy& entry) { return entry.due > time_; });
    for (auto it = due; it != delayedDestroys_.end(); ++it) pendingDestroys_.push_back(it->object);
    delayedDestroys_.erase(due, delayedDestroys_.end());
}

void World::RunEndOfFrame() {
    RunDueDestroys();
    // Destroy callbacks may queue more objects, so batches are taken until none is left and a
    // chain of destroys ends within the same frame. The swap keeps the list being walked from
    // growing.
    while (!pendingDestroys_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        for (const Ref<Object>& entry : batch) {
            // Null when the object has ended since it was queued, for example along with its
            // parent or by a duplicate request.
            if (Object* object = entry.Get()) DestroyImmediate(object);
        }
    }
    scenes_.RunOperations();
    // Comes last so that objects ended by the scene operations are freed in this frame too. Raw
    // pointers to ended objects must not be kept past this point.
    released_.clear();
}

std::vector<Ref<Behaviour>> World::CollectLiveBehaviours() const {
    std::vector<GameObject*> tree;
    for (Scene* scene : scenes_.All()) {
        for (GameObject* root : scene->GetRootGameObjects()) CollectTree(root, tree);
    }
    // References rather than pointers, because a visitor in ForEachLiveBehaviour may end
    // behaviours that come later in the list.
    std::vector<Ref<Behaviour>> live;
    for (GameObject* object : tree) {
        if (!object->IsLive()) continue;
        for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
            if (behaviour->awake_) live.emplace_back(behaviour);
        }
    }
    return live;
}

}  // namespace engine
