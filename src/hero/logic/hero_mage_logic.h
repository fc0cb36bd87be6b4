#pragma once

#include "hero/logic/hero_refs.h"
#include "hero/logic/one_shot_per_target_logic.h"

namespace game {

// One magic projectile per target, assigned to it.
class HeroMageLogic : public OneShotPerTargetLogicOf<HeroMageRefs, &HeroMageRefs::MagicProjectilePrefab> {
public:
    static constexpr const char* PoolKey = "Mage.MagicProjectile";

    HeroMageLogic();
};

}  // namespace game
