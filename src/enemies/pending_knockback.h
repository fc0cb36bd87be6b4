#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"

namespace game {

class BaseEnemyControl;

// A knockback in progress: what is left to push and over how many seconds.
struct PendingKnockback {
    engine::Ref<BaseEnemyControl> Enemy;
    engine::Vector3 RemainingDisplacement{0.0f};
    float TimeRemaining = 0.0f;
};

}  // namespace game
