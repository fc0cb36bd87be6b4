#pragma once

#include <cstdint>

#include "enemies/states/enemy_state.h"

namespace game {

// The default attack: plays the attack clip and returns to idle when the clip ends, or after one attack
// interval when the clip never shows. Deals no damage itself: the clip's hit frame does.
class BaseEnemyAttackState : public EnemyState {
public:
    explicit BaseEnemyAttackState(BaseEnemyControl& owner);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

protected:
    bool isPlaying = false;
    float attackTimer = 0;
    bool lengthCaptured = false;
    int32_t attackStateHash;
};

}  // namespace game
