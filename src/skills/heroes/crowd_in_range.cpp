/*
 * Queries the enemies around a point once and scans them, stopping at the first active boss and
 * otherwise comparing the count with a minimum.
 */
#include "skills/heroes/crowd_in_range.h"

#include "core/pool/list_pool.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"

namespace game {

bool HasBossOrCrowdInRange(engine::Vector3 center, float range, int minCount) {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return false;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, range, *found);
    int count = 0;
    for (const BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        if (enemy->IsBossByName()) return true;
        ++count;
    }
    // A minCount of 0 or less passes even with nobody in range.
    return count >= minCount;
}

}  // namespace game
