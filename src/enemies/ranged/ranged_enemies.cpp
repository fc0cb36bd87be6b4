/*
 * Supplies what sets some ranged kinds apart: the status part of their shots and one kind's dodge.
 * The payloads carry no damage amount set here, just status fields.
 */
#include "enemies/ranged/ranged_enemies.h"

#include "enemies/families/basic_attack_dodge.h"

namespace game {

DamageInfo EnemyConfiguredStatusRangedBot::StatusPayload() const {
    DamageInfo payload;
    if (AttackStatusEffect) AttackStatusEffect->ApplyTo(payload);
    return payload;
}

bool EnemyNormalVespa::ShouldDodgeBasicAttack() const {
    return BasicAttackDodge::Roll(basicAttackDodgeChance);
}

void EnemyNormalVespa::TakeDamage(DamageInfo info) {
    // The roll comes second, so chance is spent only on hits that can be dodged; a dodge skips the
    // base damage handling entirely.
    if (BasicAttackDodge::CanDodge(*this, info) && ShouldDodgeBasicAttack()) {
        if (enemyHealthBar) enemyHealthBar->ShowMiss();
        return;
    }
    EnemyRangedBot::TakeDamage(info);
}

DamageInfo EnemyBurningRangedBot::StatusPayload() const {
    DamageInfo payload;
    // The untouched payload means no status at all.
    if (!AppliesBurning()) return payload;
    payload.StatusEffect = PlayerStatusEffectType::Burning;
    payload.DotDamage = dotDamagePerSecond;
    payload.DotDuration = dotDuration;
    payload.StatusDuration = dotDuration;
    payload.HealReductionPercent = healReductionPercent;
    return payload;
}

}  // namespace game
