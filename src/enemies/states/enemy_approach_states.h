#pragma once

#include "enemies/states/enemy_state.h"

namespace game {

// Stands, waits out the rest of the attack interval, then attacks while the hero is in range and
// targetable; walks when the hero is farther than the attack distance.
class EnemyIdleState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void ClearCooldown() { attackCooldown = 0; }
    float AttackCooldown() const { return attackCooldown; }

private:
    float attackCooldown = 0;
};

// Walking is done by the registry's job; this state only starts the walk.
class EnemyMovingState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
};

}  // namespace game
