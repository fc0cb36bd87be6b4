#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "engine/platform/math.h"

namespace game {

class BaseEnemyControl;

// The run's enemy registry: the enemies set up for combat, by index, and the run's kill counts.
// Main thread only.
class EnemiesController : public MonoSingleton<EnemiesController> {
public:
    static constexpr int MAX_ENEMY_LIMIT = 1000;

    // Nothing when already registered or full.
    void RegisterEnemy(BaseEnemyControl* enemy);
    void UnregisterEnemy(BaseEnemyControl* enemy);
    bool IsEnemyRegistered(const BaseEnemyControl* enemy) const;
    // The entry of an enemy's die state.
    void OnEnemyKilled();
    // A live enemy destroyed.
    void OnEnemyRemovedWithoutDeath();
    // Spreads the displacement over the next frames; false when refused.
    bool QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement);

    int EnemyRemain = 0;
    int TotalKill = 0;

private:
    std::vector<BaseEnemyControl*> registeredEnemies;
};

}  // namespace game
