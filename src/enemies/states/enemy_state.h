#pragma once

#include "engine/platform/math.h"

namespace game {

class BaseEnemyControl;

// One state of an enemy's machine. Owned by its enemy, created once and reused on every spawn; the enemy
// outlives it. Main thread only.
class EnemyState {
public:
    explicit EnemyState(BaseEnemyControl& owner) : enemy(owner) {}
    EnemyState(const EnemyState&) = delete;
    EnemyState& operator=(const EnemyState&) = delete;
    virtual ~EnemyState() = default;

    virtual void Enter() {}
    // playerPosition: the hero's position as the registry cached it for the run.
    virtual void OnUpdate(float /*deltaTime*/, engine::Vector3 /*playerPosition*/) {}
    virtual void Exit() {}

protected:
    BaseEnemyControl& enemy;
};

}  // namespace game
