/*
 * Decides when an enemy stands, walks or strikes. The idle state checks range first, then the
 * cooldown, then whether the hero can be targeted, so a hero walking off ends the wait early. Both
 * states act on the enemy alone and leave through its ChangeState.
 */
#include "enemies/states/enemy_approach_states.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/base_enemy_attack_state.h"

namespace game {

void EnemyIdleState::Enter() {
    // After an attack, wait out the rest of the interval; a longer attack leaves no wait.
    attackCooldown = std::max(0.0f, enemy.Stats().AttackInterval() - enemy.LastAttackDuration());
    enemy.PlayIdleAnimation();
}

void EnemyIdleState::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    const float distance = glm::distance(enemy.transform()->position(), playerPosition);
    if (distance > enemy.AttackDistance()) {
        enemy.ChangeState(enemy.MovingState());
    } else if (attackCooldown > 0) {
        // The frame that uses up the cooldown does not attack; the next one can.
        attackCooldown -= deltaTime;
    } else if (!EnemyHeroLinks::PlayerUntargetable()) {
        enemy.ChangeState(enemy.AttackState());
    }
}

void EnemyMovingState::Enter() {
    enemy.PlayMoveAnimation(enemy.Stats().MovementSpeed);
    enemy.StartMovingPosition = enemy.transform()->position();
    enemy.MovementTimer = 0;
}

}  // namespace game
