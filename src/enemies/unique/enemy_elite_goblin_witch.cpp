/*
 * Replaces the shot of a ranged attack cycle with a heal. BeginProjectileAttack arms healArmed,
 * and the first of TryLaunchProjectile, OnAnimationAttackHit or the damage animation event to get
 * through spends it, so one attack heals at most once. CancelProjectileAttack and ResetToBase
 * disarm it.
 */
#include "enemies/unique/enemy_elite_goblin_witch.h"

#include "enemies/ranged/enemy_ranged_bot_attack_state.h"

namespace game {

std::unique_ptr<BaseEnemyAttackState> EnemyEliteGoblinWitch::CreateAttackState() {
    return std::make_unique<EnemyRangedBotAttackState>(*this, *this);
}

void EnemyEliteGoblinWitch::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    healArmed = false;
}

void EnemyEliteGoblinWitch::BeginProjectileAttack() {
    healArmed = true;
    PlayAttackAnimation();
}

bool EnemyEliteGoblinWitch::TryLaunchProjectile() {
    if (!healArmed) return false;
    healArmed = false;
    return TryHealMostWoundedEnemy();
}

void EnemyEliteGoblinWitch::OnAnimationAttackHit() {
    if (!healArmed) return;
    healArmed = false;
    TryHealMostWoundedEnemy();
}

void EnemyEliteGoblinWitch::OnNormalAttackDamageAnimationEvent() {
    if (!CanApplyAnimationEventDamage() || !healArmed) return;
    healArmed = false;
    TryHealMostWoundedEnemy();
}

bool EnemyEliteGoblinWitch::TryHealMostWoundedEnemy() {
    CopyActiveTo(scratchEnemies);
    BaseEnemyControl* chosen = nullptr;
    // Starting at 1 with a strict comparison leaves unhurt enemies out: shares of 1.0, 0.4 and 0.4
    // choose the second.
    float lowest = 1.0f;
    for (BaseEnemyControl* enemy : scratchEnemies) {
        if (enemy == nullptr || enemy == this || !enemy->IsActiveState()) continue;
        const float share = enemy->HealthPercent();
        if (share < lowest) {
            lowest = share;
            chosen = enemy;
        }
    }
    // Emptied before Heal runs, so the shared list keeps no enemy pointers beyond this search.
    scratchEnemies.clear();
    if (chosen == nullptr && HealthPercent() < 1.0f) chosen = this;
    if (chosen == nullptr) return false;
    return chosen->Heal(enemyStats.Damage) > 0;
}

}  // namespace game
