#include "core/pool/return_to_my_pool.h"

#include "core/pool/my_pool.h"

namespace game {

void ReturnToMyPool::OnDisable() {
    if (auto owner = pool.lock()) owner->AddToPool(this);
}

void ReturnToMyPool::OnDestroy() {
    if (auto owner = pool.lock()) owner->RemoveDestroyed(gameObject());
}

}  // namespace game
