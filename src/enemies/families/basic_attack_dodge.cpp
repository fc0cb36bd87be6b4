/*
 * Splits a dodge into a test of the hit and a random roll, neither of which changes the enemy or
 * the hit.
 */
#include "enemies/families/basic_attack_dodge.h"

#include "enemies/base_enemy_control.h"
#include "engine/platform/random.h"

namespace game::BasicAttackDodge {

bool CanDodge(const BaseEnemyControl& enemy, const DamageInfo& info) {
    return enemy.Stats().Health > 0 && info.Damage > 0 && info.Source == DamageSource::HeroBasicAttack;
}

bool Roll(float chancePercent) {
    // The negated comparison also turns away NaN.
    if (!(chancePercent > 0)) return false;
    if (chancePercent >= 100) return true;
    // A chance of 10 succeeds on draws below 0.1.
    return engine::Random::Shared().NextDouble() < static_cast<double>(chancePercent) / 100.0;
}

}  // namespace game::BasicAttackDodge
