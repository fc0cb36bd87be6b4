/*
 * Delivers one prepared hit, then a stun, to the active enemies in a list.
 */
#include "skills/heroes/thunder_strike.h"

#include "enemies/base_enemy_control.h"

namespace game {

bool IsActiveEnemy(const BaseEnemyControl* enemy) {
    return engine::IsAlive(enemy) && enemy->IsActiveState();
}

void HitAndStunActive(const std::vector<BaseEnemyControl*>& struck, const DamageInfo& info,
                      float stunDuration, StunTarget target) {
    for (BaseEnemyControl* enemy : struck) {
        if (!IsActiveEnemy(enemy)) continue;
        if (info.Damage > 0) enemy->TakeDamage(info);
        // Tested again because the hit may have killed the enemy; with zero damage the stun still
        // applies.
        if (IsActiveEnemy(enemy)) SkillBaseLogic::TryStun(enemy, stunDuration, target);
    }
}

}  // namespace game
