#pragma once

#include "core/combat/damage_info.h"

namespace game {

class BaseEnemyControl;

// The dodge some enemies make against the hero's basic attacks; skills, pets and damage over time always
// land.
namespace BasicAttackDodge {

// A hit that may be dodged: the enemy still has health and the hit is a damaging hero basic attack.
bool CanDodge(const BaseEnemyControl& enemy, const DamageInfo& info);
// One roll of chancePercent: below or at 0 never, 100 or more always, else a uniform draw in [0, 1)
// below chancePercent / 100.
bool Roll(float chancePercent);

}  // namespace BasicAttackDodge

}  // namespace game
