#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

class MyPool;

// Added to every object a MyPool makes: returns the object to its pool whenever it is deactivated.
class ReturnToMyPool final : public engine::Behaviour {
public:
    ReturnToMyPool() = default;
    // A copy belongs to no pool and looks its own components up.
    ReturnToMyPool(const ReturnToMyPool& other) : engine::Behaviour(other) {}

    // The object's component of type T, looked up once; nullptr when it has none.
    template <class T>
    T* GetCachedComponent() {
        auto [it, added] = componentCache_.try_emplace(std::type_index(typeid(T)));
        if (added) it->second = gameObject()->GetComponent<T>();
        return dynamic_cast<T*>(it->second.Get());
    }

    bool isInPool() const { return isInPool_; }

    void OnDisable() override;
    void OnDestroy() override;

    // The pool that made the object; empty once the object has been trimmed.
    std::weak_ptr<MyPool> pool;

private:
    friend class MyPool;

    bool isInPool_ = false;
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> componentCache_;
};

}  // namespace game
