#pragma once

#include "hero/logic/hero_refs.h"
#include "hero/logic/one_shot_per_target_logic.h"

namespace game {

// One wind projectile per target, assigned to none: it hits the first enemy in its way.
class HeroWindyLogic : public OneShotPerTargetLogicOf<HeroWindyRefs, &HeroWindyRefs::WindProjectilePrefab> {
public:
    static constexpr const char* PoolKey = "Windy.WindProjectile";

    HeroWindyLogic();
};

}  // namespace game
