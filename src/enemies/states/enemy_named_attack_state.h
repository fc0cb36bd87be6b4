#pragma once

#include "enemies/states/base_enemy_attack_state.h"

namespace game {

// The attack of an enemy whose attack clip has its own state name. It gives the animator a short grace to
// reach the clip before its fallback timer (one attack interval) runs; once in the clip it ends with it.
class EnemyNamedAttackState : public BaseEnemyAttackState {
public:
    static constexpr float SyncGrace = 0.25f;
    static constexpr float MinimumClipLength = 0.1f;

    using BaseEnemyAttackState::BaseEnemyAttackState;

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

private:
    float elapsed = 0;
    float attackDuration = 0;
    float syncGrace = 0;
};

}  // namespace game
