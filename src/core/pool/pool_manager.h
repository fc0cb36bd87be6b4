#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "core/mono_singleton.h"
#include "core/pool/my_pool.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace game {

// One MyPool per template object. Pooled objects return by themselves when deactivated; the manager and
// every object its pools make survive scene loads.
class PoolManager final : public MonoSingleton<PoolManager> {
public:
    void Awake() override;

    // The template's pool, made on first request; nullptr for a missing template.
    std::shared_ptr<MyPool> GetPool(engine::GameObject* templateObject);

    // An idle object made active, else a new one; nullptr for a missing template.
    engine::GameObject* Get(engine::GameObject* templateObject);
    engine::GameObject* Get(engine::GameObject* templateObject, engine::Vector3 position);

    template <class T>
    engine::GameObject* Get(engine::GameObject* templateObject, T*& component) {
        component = nullptr;
        std::shared_ptr<MyPool> pool = GetPool(templateObject);
        ReturnToMyPool* entry = pool ? pool->GetEntry() : nullptr;
        if (entry == nullptr) return nullptr;
        component = entry->GetCachedComponent<T>();
        return entry->gameObject();
    }

    // The T component of a new object from the pool of component's object.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T* Get(T* component) {
        T* made = nullptr;
        Get(engine::IsAlive(component) ? component->gameObject() : nullptr, made);
        return made;
    }

    template <class T>
    T* Get(engine::GameObject* templateObject, engine::Vector3 position) {
        T* component = nullptr;
        if (engine::GameObject* object = Get(templateObject, component))
            object->transform()->SetPosition(position);
        return component;
    }

    // Only an idle object, never a new one. One without a T component goes back idle and answers false.
    template <class T>
    bool TryGetExisting(engine::GameObject* templateObject, engine::GameObject*& instance, T*& component) {
        instance = nullptr;
        component = nullptr;
        std::shared_ptr<MyPool> pool = ExistingPool(templateObject);
        ReturnToMyPool* entry = nullptr;
        if (!pool || !pool->TryGetExistingEntry(entry)) return false;
        component = entry->GetCachedComponent<T>();
        if (component == nullptr) {
            Release(entry->gameObject());
            return false;
        }
        instance = entry->gameObject();
        return true;
    }

    // Deactivates instance and makes sure it is back in its pool (also when it was already inactive).
    void Release(engine::GameObject* instance);

    // Tops the pool of templateComponent's object up towards count live objects, making at most
    // maxNewInstances and none once all pools hold maxPrewarmInstances live objects. Answers how many
    // were made; each was initialised once and left idle.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    int Prewarm(T* templateComponent, int count, const std::function<void(T*)>& initialize,
                int maxNewInstances) {
        if (maxNewInstances < 1 || count < 1 || !engine::IsAlive(templateComponent)) return 0;
        std::shared_ptr<MyPool> pool = GetPool(templateComponent->gameObject());
        const int made = PrewarmBudget(*pool, count, maxNewInstances);
        for (int i = 0; i < made; ++i) pool->PrewarmOne<T>(initialize);
        return made;
    }

    // Prewarm of batchSize (1 when below 2) objects a frame until a call makes fewer. Cancellation, or the
    // manager's destruction, ends it normally.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> engine::Task<void> PrewarmAsync(
        T* templateComponent, int count, std::function<void(T*)> initialize, int batchSize,
        engine::CancellationToken token = {}) {
        return RunPrewarm<T>(this, templateComponent, count, std::move(initialize), batchSize,
                             std::move(token));
    }

    // 0 for a missing template or one without a pool.
    int TrimInactive(engine::GameObject* templateObject, int maxRetained, int maxToRemove);
    int GetInactiveCount(engine::GameObject* templateObject);

    // Cap on the live pooled objects of all pools together up to which Prewarm still makes objects.
    int maxPrewarmInstances = 128;

private:
    // Holds the manager by reference only: it may be destroyed while this waits between frames.
    template <class T>
    static engine::Task<void> RunPrewarm(engine::Ref<PoolManager> self, engine::Ref<T> templateRef, int count,
                                         std::function<void(T*)> initialize, int batchSize,
                                         engine::CancellationToken token) {
        const int step = batchSize < 2 ? 1 : batchSize;
        while (self && !token.IsCancellationRequested()) {
            if (self->Prewarm<T>(templateRef.Get(), count, initialize, step) < step) co_return;
            const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
            if (!waited) co_return;
        }
    }

    std::shared_ptr<MyPool> ExistingPool(engine::GameObject* templateObject) const;
    // How many objects Prewarm may make in pool now.
    int PrewarmBudget(MyPool& pool, int count, int maxNewInstances);

    std::unordered_map<int64_t, std::shared_ptr<MyPool>> poolsByTemplate_;
};

}  // namespace game
