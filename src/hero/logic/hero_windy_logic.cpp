/*
 * Configures the shared one-shot-per-target attack with this hero's pool key, fallback template
 * and animation states. Since assignTarget is false, the base still aims a shot at each target but
 * leaves its assignedTarget null.
 */
#include "hero/logic/hero_windy_logic.h"

#include "ui/widgets/animation_lib_hash.h"

namespace game {

HeroWindyLogic::HeroWindyLogic()
    : OneShotPerTargetLogicOf({.logicType = HeroLogicType::Windy,
                               .poolKey = PoolKey,
                               .fallbackTemplateName = "HeroWindyProjectile_Template",
                               .assignTarget = false,
                               .idleState = AnimationLibHash::HeroWindyIdle,
                               .levelUpState = AnimationLibHash::HeroWindyLevelUp,
                               .attackState = AnimationLibHash::HeroWindyAttack,
                               .skillState = AnimationLibHash::HeroWindySkill}) {}

}  // namespace game
