#include "enemies/unique/enemy_elite_kharvok.h"

#include "enemies/unique/enemy_mimic_bot.h"
#include "engine/platform/random.h"

namespace game {

void EnemyEliteKharvok::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    isRushing = false;
    StartRush();
}

void EnemyEliteKharvok::ApplyStatsExtra(const EnemyStatsExtra* statsExtra) {
    BaseEnemyControl::ApplyStatsExtra(statsExtra);
    if (statsExtra == nullptr) return;
    // The extras set the speed anew from the base: rush on what they left.
    isRushing = false;
    StartRush();
}

void EnemyEliteKharvok::TakeDamage(DamageInfo info) {
    // Switched off it is out of the fight: no dodge, no damage.
    if (!isActiveField) return;
    if (enemyStats.Health > 0 && dodgeChancePercent > 0 &&
        dodgeChancePercent > static_cast<float>(engine::Random::Shared().NextDouble()) * 100.0f) {
        onDodged();
        return;
    }
    // A flinch must not take the rush's speed away.
    const float speed = enemyStats.MovementSpeed;
    BaseEnemyControl::TakeDamage(info);
    if (enemyStats.Health > 0) enemyStats.MovementSpeed = speed;
    if (EnemyMimicBot::IsDamagingHit(info) && isRushing) EndRush();
}

void EnemyEliteKharvok::StartRush() {
    if (isRushing || rushSpeedMultiplier <= 1) return;
    isRushing = true;
    ScaleMovementSpeed(rushSpeedMultiplier);
}

void EnemyEliteKharvok::EndRush() {
    if (!isRushing) return;
    isRushing = false;
    ScaleMovementSpeed(1.0f / rushSpeedMultiplier);
}

}  // namespace game
