/*
 * Heals the enemy from the health its hits take off the hero. PerformAttack compares the hero's
 * health before and after the hit and hands a share of the loss to RestoreHealth, which caps it at
 * cachedMaxHealth. That cap is taken anew whenever Init, ResetToBase or ApplyStatsExtra sets the
 * stats. The healing effect runs on a timer that OnUpdate counts down, and enabling, disabling,
 * reset and death end it early.
 */
#include "enemies/unique/enemy_normal_clawblade.h"

#include <algorithm>

#include "core/utils/gp_utitlities.h"
#include "enemies/enemy_animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {

void EnemyNormalClawblade::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    healingVfx.Remap(clones);
}

void EnemyNormalClawblade::OnEnable() {
    BaseEnemyControl::OnEnable();
    StopHealingVfx();
}

void EnemyNormalClawblade::OnDisable() {
    // Stopped ahead of the base call, so the effect is off and its timer zero before the enemy
    // shuts down.
    StopHealingVfx();
    BaseEnemyControl::OnDisable();
}

void EnemyNormalClawblade::Init(const EnemyConfigs* config, float stageAttackDistance) {
    BaseEnemyControl::Init(config, stageAttackDistance);
    CacheMaximumHealth();
}

void EnemyNormalClawblade::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    StopHealingVfx();
    CacheMaximumHealth();
}

void EnemyNormalClawblade::ApplyStatsExtra(const EnemyStatsExtra* statsExtra) {
    BaseEnemyControl::ApplyStatsExtra(statsExtra);
    // The extras can change the health, so the healing cap has to follow them.
    CacheMaximumHealth();
}

void EnemyNormalClawblade::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    BaseEnemyControl::OnUpdate(deltaTime, playerPosition);
    if (healingVfxTimer <= 0) return;
    healingVfxTimer -= deltaTime;
    if (healingVfxTimer <= 0) StopHealingVfx();
}

void EnemyNormalClawblade::PlayDeathAnimation() {
    StopHealingVfx();
    BaseEnemyControl::PlayDeathAnimation();
}

void EnemyNormalClawblade::PlayIdleAnimation() {
    BaseEnemyControl::PlayIdleAnimation();
    if (enemyAnimator) enemyAnimator->SetFloat("vel", 0);
}

void EnemyNormalClawblade::PerformAttack() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (manager && manager->IsPlayerDeathSequenceRunning()) return;
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (hero == nullptr) return;
    CombatStats* heroStats = hero->GetCombatStats();
    if (heroStats == nullptr) {
        // Without the hero's stats the loss cannot be measured, so the plain base attack runs and
        // nothing is healed.
        BaseEnemyControl::PerformAttack();
        return;
    }
    const float before = heroStats->Health();
    DamageInfo info;
    info.Damage = enemyStats.Damage;
    info.AttackerPosition = transform()->position();
    info.Source = DamageSource::EnemyAttack;
    hero->TakeDamage(info);
    // Measures the real loss, not the damage sent. A hero at 5 health hit for 20 loses 5, which
    // heals 0.5 at 10 percent; a hit that takes nothing heals nothing.
    const float lost = std::max(0.0f, std::max(before, 0.0f) - std::max(heroStats->Health(), 0.0f));
    if (lost > 0) RestoreHealth(lost * std::clamp(damageToHealingPercent, 0.0f, 100.0f) / 100.0f);
}

void EnemyNormalClawblade::RestoreHealth(float amount) {
    // An enemy at zero health is not brought back by its own last hit.
    if (amount <= 0 || enemyStats.Health <= 0) return;
    // Raises the cap if the health already stands above it, so healing can never lower the health.
    cachedMaxHealth = std::max(cachedMaxHealth, enemyStats.Health);
    // With a cap of 100, a health of 95 and an amount of 8, the health becomes 100 and the bar
    // shows a gain of 5.
    const float healed = std::min(cachedMaxHealth, enemyStats.Health + amount);
    if (healed <= enemyStats.Health) return;
    const float gain = healed - enemyStats.Health;
    enemyStats.Health = healed;
    if (enemyHealthBar) enemyHealthBar->ShowHealing(gain);
    PlayHealingVfx();
}

void EnemyNormalClawblade::PlayHealingVfx() {
    engine::ParticleSystem* system = healingVfx.Get();
    if (system == nullptr) return;
    // Switched on before playing, because StopHealingVfx leaves the object inactive.
    system->gameObject()->SetActive(true);
    GameplayParticleSpeed::Register(system);
    // Clears particles still in flight, so a heal during a running effect restarts it and its full
    // duration.
    system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play(engine::ParticleChildren::Include);
    healingVfxTimer = HealingVfxDuration;
}

void EnemyNormalClawblade::StopHealingVfx() {
    healingVfxTimer = 0;
    engine::ParticleSystem* system = healingVfx.Get();
    if (system == nullptr) return;
    system->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->gameObject()->SetActive(false);
}

}  // namespace game
