#pragma once

#include "enemies/base_enemy_control.h"

namespace game::testing {

// The health an enemy has left, in points.
inline float EnemyHealth(const BaseEnemyControl* enemy) {
    return enemy->HealthPercent() * enemy->MaxHealth();
}

}  // namespace game::testing
