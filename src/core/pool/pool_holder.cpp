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
    maxSizes_.clear();
    templateKeys_.clear();
    instanceKeys_.clear();
    idleSet_.clear();
    scratch_.clear();
}

std::string PoolHolder::GetKey(const engine::Component& t) {
    return t.name() + "-(PoolElement_No." + std::to_string(t.gameObject()->GetInstanceID()) + ")";
}

std::string PoolHolder::ResolveKey(const engine::Component& t, std::string_view customKey) {
    if (!customKey.empty()) return std::string(customKey);
    std::lock_guard guard(lock_);
    auto [it, added] = templateKeys_.try_emplace(t.GetInstanceID());
    if (added) it->second = {&t, GetKey(t)};
    return it->second.key;
}

engine::Component* PoolHolder::TakeOrClone(engine::Component* t, KindTest isKind, engine::Transform* parent,
                                           engine::Vector3 position, engine::Quaternion rotation,
                                           std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(t)) return nullptr;
    const std::string key = ResolveKey(*t, customKey);
    std::deque<Idle>& queue = QueueFor(key);
    engine::Component* object = FrontIdle(queue);
    if (object != nullptr) {
        if (!isKind(*object)) {
            engine::Log::Error(
                "PoolHolder::Get: the idle object under '{}' is of another kind; it stays idle", key);
            return nullptr;
        }
        idleSet_.erase(queue.front().id);
        queue.pop_front();
    } else {
        object = CloneComponent(*t, nullptr);
        if (object == nullptr) return nullptr;
    }

    auto [it, added] = instanceKeys_.try_emplace(object->GetInstanceID());
    if (added || it->second.key != key) {
        object->gameObject()->SetName(key);
        it->second = {object, key};
    }
    engine::Transform* transform = object->transform();
    transform->SetParent(parent, false);
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    object->gameObject()->SetActive(true);
    return object;
}

engine::Component* PoolHolder::FrontIdle(std::deque<Idle>& queue) {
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
    if (!idleSet_.insert(id).second) return;

    std::string key(customKey);
    if (key.empty()) {
        auto recorded = instanceKeys_.find(id);
        key = recorded != instanceKeys_.end() ? recorded->second.key : t->name();
    }
    engine::Ref<engine::Component> released = t;
    t->gameObject()->SetActive(false);
    if (!released) {
        Forget(id);
        return;
    }
    std::deque<Idle>& queue = QueueFor(key);
    const int limit = LimitOf(key);
    if (limit < 1 || queue.size() < static_cast<size_t>(limit)) {
        queue.push_back({id, released});
        return;
    }
    Forget(id);
    engine::Destroy(t->gameObject());
}

void PoolHolder::SetMaxSize(engine::Component* t, int size, std::string_view customKey) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(t)) return;
    maxSizes_[ResolveKey(*t, customKey)] = size;
}

int PoolHolder::LimitOf(const std::string& key) const {
    auto it = maxSizes_.find(key);
    return it == maxSizes_.end() ? 0 : it->second;
}

void PoolHolder::Forget(int64_t id) {
    idleSet_.erase(id);
    instanceKeys_.erase(id);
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
    PruneDestroyedEntries(instanceKeys_);
    PruneDestroyedEntries(templateKeys_);
    PrewarmPlan plan{ResolveKey(*templateComponent, customKey), 0, 0};
    std::deque<Idle>& queue = QueueFor(plan.key);
    std::erase_if(queue, [this](const Idle& idle) {
        if (idle.object) return false;
        Forget(idle.id);
        return true;
    });
    const int limit = LimitOf(plan.key);
    plan.target = static_cast<size_t>(limit < 1 || count < limit ? count : limit);
    plan.missing = plan.target > queue.size() ? plan.target - queue.size() : 0;
    return plan;
}

bool PoolHolder::PrewarmOne(engine::Component* templateComponent, const PrewarmPlan& plan) {
    std::lock_guard guard(lock_);
    if (!engine::IsAlive(templateComponent) || QueueFor(plan.key).size() >= plan.target) return false;
    engine::Component* made = CloneComponent(*templateComponent, transform());
    if (made == nullptr) return false;
    made->gameObject()->SetName(plan.key);
    instanceKeys_[made->GetInstanceID()] = {made, plan.key};
    made->gameObject()->SetActive(true);
    Release(made, plan.key);
    return true;
}

void PoolHolder::PruneDestroyedEntries(KeyedMap& map) {
    scratch_.clear();
    for (const auto& [id, entry] : map) {
        if (!entry.object) scratch_.push_back(id);
    }
    for (int64_t id : scratch_) {
        map.erase(id);
        idleSet_.erase(id);
    }
    scratch_.clear();
}

}  // namespace game
