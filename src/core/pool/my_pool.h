#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/pool/return_to_my_pool.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

// Pool of clones of one template object; idle objects wait on a last-in first-out stack. Owned through
// std::shared_ptr, which its objects watch.
class MyPool : public std::enable_shared_from_this<MyPool> {
public:
    // With an owner, every object made survives scene loads (it is not attached to the owner).
    MyPool(engine::GameObject* baseObj, engine::Transform* owner) : template_(baseObj), owner_(owner) {}

    // Live objects made by this pool, active or idle.
    int Count();
    // Entries on the idle stack (destroyed ones included until met).
    int InactiveCount() const { return static_cast<int>(idleEntries_.size()); }

    // A new clone, keeping the template's active state; nullptr when the template is gone.
    ReturnToMyPool* Create();
    // An idle object made active, else a new one.
    ReturnToMyPool* GetEntry();
    // An idle object made active; false, with entry empty, when none is left.
    bool TryGetExistingEntry(ReturnToMyPool*& entry);
    engine::GameObject* Get();

    // Puts a live object back on the idle stack, once.
    void AddToPool(ReturnToMyPool* entry);
    void AddToPool(engine::GameObject* object);
    void RemoveDestroyed(engine::GameObject* object);

    // Destroys idle objects while more than maxRetained are idle, in at most maxToRemove pops (a dead entry
    // counts too). Answers the pops.
    int TrimInactive(int maxRetained, int maxToRemove);

    // Makes one object, calls initialize with its T component (when both exist) and leaves it idle, even
    // when initialize fails; the failure then reaches the caller.
    template <class T>
    void PrewarmOne(const std::function<void(T*)>& initialize) {
        ReturnToMyPool* entry = Create();
        if (entry == nullptr) return;
        engine::Ref<engine::GameObject> object = entry->gameObject();
        try {
            if (!object->activeSelf()) object->SetActive(true);
            T* component = entry->GetCachedComponent<T>();
            if (initialize && component != nullptr) initialize(component);
        } catch (...) {
            ParkIdle(object, entry);
            throw;
        }
        ParkIdle(object, entry);
    }

private:
    // Pops the idle stack until a live entry comes out; nullptr when it runs empty.
    ReturnToMyPool* PopIdle();
    void ParkIdle(const engine::Ref<engine::GameObject>& object, ReturnToMyPool* entry);

    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> owner_;
    std::vector<engine::Ref<ReturnToMyPool>> idleEntries_;
    std::unordered_map<int64_t, engine::Ref<ReturnToMyPool>> entries_;
};

}  // namespace game
