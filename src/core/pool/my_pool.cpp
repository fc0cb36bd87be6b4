/*
 * Reuses clones of one template: entries_ finds a clone's entry by instance ID, while idleEntries_
 * is a stack of the entries waiting for reuse. A get pops that stack and clones only when no live
 * entry is left; AddToPool pushes an entry back. Objects may be destroyed while either container
 * still refers to them, so references are tested before use.
 */
#include "core/pool/my_pool.h"

#include <algorithm>

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"

namespace game {

int MyPool::Count() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second; });
    return static_cast<int>(entries_.size());
}

ReturnToMyPool* MyPool::Create() {
    if (!template_) return nullptr;
    engine::GameObject* clone = engine::Instantiate(*template_);
    if (clone == nullptr) return nullptr;
    if (owner_) engine::SceneManager::DontDestroyOnLoad(clone);
    auto* entry = clone->AddComponent<ReturnToMyPool>();
    // The link is weak, so clones don't keep the pool alive; it is set only if a shared_ptr owns
    // the pool.
    entry->pool = weak_from_this();
    entries_[clone->GetInstanceID()] = entry;
    return entry;
}

ReturnToMyPool* MyPool::PopIdle() {
    while (!idleEntries_.empty()) {
        engine::Ref<ReturnToMyPool> top = std::move(idleEntries_.back());
        idleEntries_.pop_back();
        if (top) return top.Get();
    }
    return nullptr;
}

bool MyPool::TryGetExistingEntry(ReturnToMyPool*& entry) {
    entry = PopIdle();
    if (entry == nullptr) return false;
    entry->isInPool_ = false;
    entry->gameObject()->SetActive(true);
    return true;
}

ReturnToMyPool* MyPool::GetEntry() {
    ReturnToMyPool* entry = nullptr;
    return TryGetExistingEntry(entry) ? entry : Create();
}

engine::GameObject* MyPool::Get() {
    ReturnToMyPool* entry = GetEntry();
    return entry ? entry->gameObject() : nullptr;
}

void MyPool::AddToPool(ReturnToMyPool* entry) {
    // A repeated return of an idle entry stops here; stacked twice, one object would be handed to
    // two callers.
    if (!engine::IsAlive(entry) || entry->isInPool_) return;
    entry->isInPool_ = true;
    idleEntries_.emplace_back(entry);
}

void MyPool::AddToPool(engine::GameObject* object) {
    if (!engine::IsAlive(object)) return;
    auto it = entries_.find(object->GetInstanceID());
    if (it != entries_.end() && it->second) AddToPool(it->second.Get());
}

void MyPool::RemoveDestroyed(engine::GameObject* object) {
    if (object != nullptr) entries_.erase(object->GetInstanceID());
}

int MyPool::TrimInactive(int maxRetained, int maxToRemove) {
    maxRetained = std::max(maxRetained, 0);
    maxToRemove = std::max(maxToRemove, 0);
    int steps = 0;
    // Entries found destroyed count as steps too: with 5 idle, maxRetained 2 and maxToRemove 10,
    // three are popped and 3 is returned even if one was already gone.
    while (steps<maxToRemove&& static_cast<int>(idleEntries_.size())> maxRetained) {
        engine::Ref<ReturnToMyPool> entry = std::move(idleEntries_.back());
        idleEntries_.pop_back();
        ++steps;
        if (!entry) continue;
        entry->pool.reset();
        entry->isInPool_ = false;
        entries_.erase(entry->gameObject()->GetInstanceID());
        engine::Destroy(entry->gameObject());
    }
    return steps;
}

void MyPool::ParkIdle(const engine::Ref<engine::GameObject>& object, ReturnToMyPool* entry) {
    if (!object) return;
    object->SetActive(false);
    AddToPool(entry);
}

}  // namespace game
