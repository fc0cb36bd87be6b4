#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/mono_singleton.h"
#include "core/pool/idle_queue.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

// Shared pool of components cloned from templates, one first-in first-out idle queue per pool key.
// Survives scene loads. Every public operation holds one re-entrant lock for its whole body.
class PoolHolder final : public MonoSingleton<PoolHolder> {
public:
    // An active object of t's kind attached to parent (nullptr: a root) at the given world pose: an idle
    // one of the key's queue, else a fresh clone of t. nullptr when t is missing, or when the next idle
    // object of the key's queue is of another kind (it stays queued and inactive).
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T* Get(T* t, engine::Transform* parent,
                                                            engine::Vector3 position,
                                                            engine::Quaternion rotation,
                                                            std::string_view customKey = {}) {
        const KindTest isT = [](const engine::Component& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        return static_cast<T*>(TakeOrClone(t, isT, parent, position, rotation, customKey));
    }

    // Deactivates t and queues it under customKey, else the key it was handed out under, else its name.
    // A second release of an idle object is ignored; past the key's idle limit t is destroyed.
    void Release(engine::Component* t, std::string_view customKey = {});
    // Idle limit of t's pool key for later releases and prewarms; 0 or below means unbounded.
    void SetMaxSize(engine::Component* t, int size, std::string_view customKey = {});

    // Makes idle objects under this holder until the key's queue holds count (or its idle limit), at
    // most batchSize per frame (1 when below 2). Fails with OperationCanceledException when token is
    // canceled, keeping what it made; ends early when the holder or the template is destroyed.
    engine::Task<void> PrewarmAsync(engine::Component* templateComponent, int count,
                                    std::string customKey = {}, int batchSize = 1,
                                    engine::CancellationToken token = {});

    // "{name}-(PoolElement_No.{instance id of the template's game object})".
    static std::string GetKey(const engine::Component& t);
    // customKey when it is not empty, else t's cached default key.
    std::string ResolveKey(const engine::Component& t, std::string_view customKey);

    void Start() override;
    void OnDestroy() override;

private:
    // Index of a pool key in pools_; each key string is stored once, so warm gets and releases copy none.
    using KeyId = size_t;
    static constexpr KeyId kNoKey = static_cast<KeyId>(-1);

    struct Idle {
        int64_t id = 0;
        engine::Ref<engine::Component> object;
    };
    struct Pool {
        std::string key;
        IdleQueue<Idle> idle;
        // 0 or below: unbounded.
        int limit = 0;
        // Objects made for the key; its queue keeps room for them all, so releasing allocates nothing.
        size_t made = 0;
    };
    // What the holder knows of an object: the key it was handed out under (kNoKey: never handed out)
    // and whether it waits in a queue.
    struct Record {
        engine::Ref<const engine::Component> object;
        KeyId key = kNoKey;
        bool idle = false;
    };
    using RecordMap = std::unordered_map<int64_t, Record>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct PrewarmPlan {
        std::string key;
        size_t target;
        size_t missing;
    };

    static engine::Task<void> RunPrewarm(engine::Ref<PoolHolder> self,
                                         engine::Ref<engine::Component> templateRef, int count,
                                         std::string customKey, int batchSize,
                                         engine::CancellationToken token);
    // Settles the key, compacts its queue and counts the objects to make; nothing to do without a live
    // template or a positive count.
    std::optional<PrewarmPlan> PlanPrewarm(engine::Component* templateComponent, int count,
                                           std::string_view customKey);
    // Makes one idle object; false when the template is gone or the queue already holds the target.
    bool PrewarmOne(engine::Component* templateComponent, const PrewarmPlan& plan);

    using KindTest = bool (*)(const engine::Component&);

    // An object that passes isKind (t itself must); nullptr when the queue's next idle object does not,
    // which then stays queued and inactive.
    engine::Component* TakeOrClone(engine::Component* t, KindTest isKind, engine::Transform* parent,
                                   engine::Vector3 position, engine::Quaternion rotation,
                                   std::string_view customKey);
    // customKey when it is not empty, else t's default key, registered on first use.
    KeyId ResolveKeyId(const engine::Component& t, std::string_view customKey);
    // The key's id; its pool is created empty on first use.
    KeyId Intern(std::string_view key);
    // Drops the destroyed objects at the front of the queue; the live one there, or nullptr.
    engine::Component* FrontIdle(IdleQueue<Idle>& queue);
    void Forget(int64_t id);
    void PruneDestroyedEntries(RecordMap& map);

    std::recursive_mutex lock_;
    // References into it hold only until the next Intern.
    std::vector<Pool> pools_;
    std::unordered_map<std::string, KeyId, KeyHash, std::equal_to<>> keyIds_;
    RecordMap templateKeys_;
    RecordMap records_;
    std::vector<int64_t> scratch_;
};

}  // namespace game
