#include "core/pool/pool_manager.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace game {

void PoolManager::Awake() {
    MonoSingleton::Awake();
    if (IsInstance()) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

std::shared_ptr<MyPool> PoolManager::GetPool(engine::GameObject* templateObject) {
    if (!engine::IsAlive(templateObject)) return nullptr;
    std::shared_ptr<MyPool>& pool = poolsByTemplate_[templateObject->GetInstanceID()];
    if (!pool) pool = std::make_shared<MyPool>(templateObject, transform());
    return pool;
}

std::shared_ptr<MyPool> PoolManager::ExistingPool(engine::GameObject* templateObject) const {
    if (!engine::IsAlive(templateObject)) return nullptr;
    auto it = poolsByTemplate_.find(templateObject->GetInstanceID());
    return it == poolsByTemplate_.end() ? nullptr : it->second;
}

engine::GameObject* PoolManager::Get(engine::GameObject* templateObject) {
    std::shared_ptr<MyPool> pool = GetPool(templateObject);
    return pool ? pool->Get() : nullptr;
}

engine::GameObject* PoolManager::Get(engine::GameObject* templateObject, engine::Vector3 position) {
    engine::GameObject* object = Get(templateObject);
    if (object != nullptr) object->transform()->SetPosition(position);
    return object;
}

void PoolManager::Release(engine::GameObject* instance) {
    if (!engine::IsAlive(instance)) return;
    instance->SetActive(false);
    if (!engine::IsAlive(instance)) return;
    if (auto* entry = instance->GetComponent<ReturnToMyPool>()) {
        if (auto pool = entry->pool.lock()) pool->AddToPool(entry);
    }
}

int PoolManager::PrewarmBudget(MyPool& pool, int count, int maxNewInstances) {
    int total = 0;
    for (auto& [id, each] : poolsByTemplate_) total += each->Count();
    const int toCount = std::max(count - pool.Count(), 0);
    const int underCap = std::max(maxPrewarmInstances - total, 0);
    return std::min({toCount, maxNewInstances, underCap});
}

int PoolManager::TrimInactive(engine::GameObject* templateObject, int maxRetained, int maxToRemove) {
    std::shared_ptr<MyPool> pool = ExistingPool(templateObject);
    return pool ? pool->TrimInactive(maxRetained, maxToRemove) : 0;
}

int PoolManager::GetInactiveCount(engine::GameObject* templateObject) {
    std::shared_ptr<MyPool> pool = ExistingPool(templateObject);
    return pool ? pool->InactiveCount() : 0;
}

}  // namespace game
