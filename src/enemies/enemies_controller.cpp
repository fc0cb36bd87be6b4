#include "enemies/enemies_controller.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"

namespace game {

void EnemiesController::RegisterEnemy(BaseEnemyControl* enemy) {
    if (enemy == nullptr || IsEnemyRegistered(enemy)) return;
    if (registeredEnemies.size() >= static_cast<size_t>(MAX_ENEMY_LIMIT)) return;
    registeredEnemies.push_back(enemy);
}

void EnemiesController::UnregisterEnemy(BaseEnemyControl* enemy) {
    std::erase(registeredEnemies, enemy);
}

bool EnemiesController::IsEnemyRegistered(const BaseEnemyControl* enemy) const {
    return std::find(registeredEnemies.begin(), registeredEnemies.end(), enemy) != registeredEnemies.end();
}

void EnemiesController::OnEnemyKilled() {
    EnemyRemain = std::max(0, EnemyRemain - 1);
    TotalKill += 1;
}

void EnemiesController::OnEnemyRemovedWithoutDeath() {
    EnemyRemain = std::max(0, EnemyRemain - 1);
}

bool EnemiesController::QueueKnockback(BaseEnemyControl* enemy, engine::Vector3 displacement) {
    if (enemy == nullptr || !enemy->CanReceiveKnockbackByRules() || !IsEnemyRegistered(enemy)) return false;
    enemy->transform()->SetPosition(enemy->transform()->position() + displacement);
    return true;
}

}  // namespace game
