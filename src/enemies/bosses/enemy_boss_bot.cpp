/*
 * Adds health reports and an arrival shake around the base enemy's life cycle. Most overrides let
 * the base change the stats first and then publish the result, so the display gets current values.
 */
#include "enemies/bosses/enemy_boss_bot.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "run/camera/camera_control.h"
#include "run/gameplay_manager.h"

namespace game {

void EnemyBossBot::OnEnable() {
    BaseEnemyControl::OnEnable();
    PublishHealth(isInitialized && enemyStats.Health > 0);
    // A boss enabled before its first Init skips this; Init then publishes and shakes instead.
    if (isInitialized) SpawnCameraShake();
}

void EnemyBossBot::OnDisable() {
    PublishHealth(false);
    BaseEnemyControl::OnDisable();
}

void EnemyBossBot::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // Remembered before the base call sets the flag, so a repeated Init renews the maximum without
    // a second shake.
    const bool wasInitialized = isInitialized;
    BaseEnemyControl::Init(config, stageAttackDistance);
    publishedMaxHealth = enemyStats.Health;
    if (wasInitialized || !isInitialized) return;
    PublishHealth(gameObject()->activeInHierarchy());
    SpawnCameraShake();
}

void EnemyBossBot::ResetToBase() {
    BaseEnemyControl::ResetToBase();
    publishedMaxHealth = enemyStats.Health;
}

void EnemyBossBot::ApplyStatsExtra(const EnemyStatsExtra* statsExtra) {
    BaseEnemyControl::ApplyStatsExtra(statsExtra);
    publishedMaxHealth = enemyStats.Health;
    PublishHealth(gameObject()->activeInHierarchy());
}

void EnemyBossBot::ApplyImmediateDamage(float amount, bool isCritical) {
    BaseEnemyControl::ApplyImmediateDamage(amount, isCritical);
    PublishHealth(enemyStats.Health > 0);
}

void EnemyBossBot::PublishHealth(bool visible) {
    if (!isInitialized || !GameEventManager::OnBossHealthChanged.HasListeners()) return;
    const float current = std::max(enemyStats.Health, 0.0f);
    // Falls back to current health when no maximum is known, and never goes below 1, so dividing
    // by it is safe.
    const float maximum = std::max(publishedMaxHealth > 0 ? publishedMaxHealth : current, 1.0f);
    GameEventManager::OnBossHealthChanged.Invoke(current, maximum, visible);
}

void EnemyBossBot::SpawnCameraShake() {
    // An inactive boss shakes later, from OnEnable.
    if (HasCustomSpawnCameraShake() || !gameObject()->activeInHierarchy()) return;
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager || manager->CurrentState() != GameplayState::Loop) return;
    CameraControl::ShakeCam(defaultBossSpawnShakeMagnitude, defaultBossSpawnShakeDuration);
}

}  // namespace game
