#include "core/pool/pool_holder.h"

#include <string>

#include "core/pool/clone_component.h"
#include "core/pool/main_thread_resume.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/frame_waits.h"

namespace game {

void PoolHolder::Start() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void PoolHolder::OnDestroy() {
    std::lock_guard guard(lock_);
    pools_.clear();
    keyIds_.clear();
    templateKeys_.clear();
    records_.clear();
    scratch_.clear();
}

std::string PoolHolder::GetKey(const engine::Component& t) {
    return t.name() + "-(PoolElement_No." + std::to_string(t.gameObject()->GetInstanceID()) + ")";
}

std::string PoolHolder::ResolveKey(const engine::Component& t, std::string_view customKey) {
    if (!customKey.empty()) return std::string(customKey);
    std::lock_guard guard(lock_);
    return pools_[ResolveKeyId(t, customKey)].key;
}

PoolHolder::KeyId PoolHolder::ResolveKeyId(const engine::Component& t, std::string_view customKey) {
    if (!customKey.empty()) return Intern(customKey);
    auto [it, added] = templateKeys_.try_emplace(t.GetInstanceID());
    if (added) it->second = {&t, Intern(GetKey(t)), false};
    return it->second.key;
}

PoolHolder::KeyId PoolHolder::Intern(std::string_view key) {
    if (auto found = keyIds_.find(key); found != keyIds_.end()) return found->second;
    const KeyId id = pools_.size();
    pools_.push_back({std::string(key), {}, 0});
    keyIds_.emplace(pools_.back().key, id);
    return id;
}

engine::Component* PoolHolder::TakeOrClone(engine::Component* t, KindTest isKind, engine::Transform* parent,
                                           engine::Vector3 position, engine::Quaternion rotation,
                                           std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(t)) return nullptr;
    const KeyId key = ResolveKeyId(*t, customKey);
    IdleQueue<Idle>& queue = pools_[key].idle;
    engine::Component* object = FrontIdle(queue);
    if (object != nullptr) {
        if (!isKind(*object)) {
            engine::Log::Error(
                "PoolHolder::Get: the idle object under '{}' is of another kind; it stays idle",
                pools_[key].key);
            return nullptr;
        }
        queue.pop_front();
    } else {
        object = CloneComponent(*t, nullptr);
        if (object == nullptr) return nullptr;
        Pool& pool = pools_[key];
        pool.idle.Reserve(++pool.made);
    }

    Record& record = records_[object->GetInstanceID()];
    record.idle = false;
    if (record.key != key) {
        object->gameObject()->SetName(pools_[key].key);
        record.object = object;
        record.key = key;
    }
    engine::Transform* transform = object->transform();
    transform->SetParent(parent, false);
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    object->gameObject()->SetActive(true);
    return object;
}

engine::Component* PoolHolder::FrontIdle(IdleQueue<Idle>& queue) {
    while (!queue.empty()) {
        if (engine::Component* object = queue.front().object.Get()) return object;
        Forget(queue.front().id);
        queue.pop_front();
    }
    return nullptr;
}

void PoolHolder::Release(engine::Component* t, std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(t)) return;
    const int64_t id = t->GetInstanceID();
    Record& record = records_[id];
    if (record.idle) return;
    record.idle = true;
    if (!record.object.IsSet()) record.object = t;

    KeyId key = kNoKey;
    if (!customKey.empty()) {
        key = Intern(customKey);
    } else {
        key = record.key != kNoKey ? record.key : Intern(t->name());
    }
    engine::Ref<engine::Component> released = t;
    t->gameObject()->SetActive(false);
    if (!released) {
        Forget(id);
        return;
    }
    Pool& pool = pools_[key];
    if (pool.limit < 1 || pool.idle.size() < static_cast<size_t>(pool.limit)) {
        pool.idle.push_back({id, std::move(released)});
        return;
    }
    Forget(id);
    engine::Destroy(t->gameObject());
}

void PoolHolder::SetMaxSize(engine::Component* t, int size, std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(t)) return;
    pools_[ResolveKeyId(*t, customKey)].limit = size;
}

void PoolHolder::Forget(int64_t id) {
    records_.erase(id);
}

engine::Task<void> PoolHolder::PrewarmAsync(engine::Component* templateComponent, int count,
                                            std::string customKey, int batchSize,
                                            engine::CancellationToken token) {
    return RunPrewarm(this, templateComponent, count, std::move(customKey), batchSize, std::move(token));
}

// Holds the holder by reference only: it may be destroyed while this waits between frames.
engine::Task<void> PoolHolder::RunPrewarm(engine::Ref<PoolHolder> self,
                                          engine::Ref<engine::Component> templateRef, int count,
                                          std::string customKey, int batchSize,
                                          engine::CancellationToken token) {
    co_await MainThreadResume();
    token.ThrowIfCancellationRequested();
    std::optional<PrewarmPlan> plan;
    if (self) plan = self->PlanPrewarm(templateRef.Get(), count, customKey);
    if (!plan) co_return;

    const size_t step = batchSize < 2 ? 1 : static_cast<size_t>(batchSize);
    for (size_t index = 0; index < plan->missing; ++index) {
        token.ThrowIfCancellationRequested();
        if (!self || !self->PrewarmOne(templateRef.Get(), *plan)) co_return;
        const size_t created = index + 1;
        if (created % step == 0 && created < plan->missing) co_await engine::NextFrame(token);
    }
}

std::optional<PoolHolder::PrewarmPlan> PoolHolder::PlanPrewarm(engine::Component* templateComponent,
                                                               int count, std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(templateComponent) || count < 1) return std::nullopt;
    PruneDestroyedEntries(records_);
    PruneDestroyedEntries(templateKeys_);
    const KeyId key = ResolveKeyId(*templateComponent, customKey);
    PrewarmPlan plan{pools_[key].key, 0, 0};
    IdleQueue<Idle>& queue = pools_[key].idle;
    queue.EraseIf([this](const Idle& idle) {
        if (idle.object) return false;
        Forget(idle.id);
        return true;
    });
    const int limit = pools_[key].limit;
    plan.target = static_cast<size_t>(limit < 1 || count < limit ? count : limit);
    plan.missing = plan.target > queue.size() ? plan.target - queue.size() : 0;
    return plan;
}

bool PoolHolder::PrewarmOne(engine::Component* templateComponent, const PrewarmPlan& plan) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(templateComponent) || pools_[Intern(plan.key)].idle.size() >= plan.target) {
        return false;
    }
    engine::Component* made = CloneComponent(*templateComponent, transform());
    if (made == nullptr) return false;
    Pool& pool = pools_[Intern(plan.key)];
    pool.idle.Reserve(++pool.made);
    made->gameObject()->SetName(plan.key);
    records_[made->GetInstanceID()] = {made, Intern(plan.key), false};
    made->gameObject()->SetActive(true);
    Release(made, plan.key);
    return true;
}

void PoolHolder::PruneDestroyedEntries(RecordMap& map) {
    scratch_.clear();
    for (const auto& [id, entry] : map) {
        if (!entry.object) scratch_.push_back(id);
    }
    for (int64_t id : scratch_) {
        map.erase(id);
        records_.erase(id);
    }
    scratch_.clear();
}

}  // namespace game
