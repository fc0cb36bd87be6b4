/*
 * Configures the shared one-shot-per-target attack for the mage by passing its pool key, fallback
 * template, animation states and assigned-target rule to the base class, which does the prewarming
 * and firing with them.
 */
#include "hero/logic/hero_mage_logic.h"

#include "ui/widgets/animation_lib_hash.h"

namespace game {

HeroMageLogic::HeroMageLogic()
    : OneShotPerTargetLogicOf({.logicType = HeroLogicType::Mage,
                               .poolKey = PoolKey,
                               .fallbackTemplateName = "HeroMageProjectile_Template",
                               .assignTarget = true,
                               .idleState = AnimationLibHash::HeroMageIdle,
                               .levelUpState = AnimationLibHash::HeroMageLevelUp,
                               .attackState = AnimationLibHash::HeroMageAttack,
                               .skillState = AnimationLibHash::HeroMageSkill}) {}

}  // namespace game
