#pragma once

#include <optional>

#include "config/enemy_config.h"
#include "core/combat/damage_info.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyBotProjectile;
class IEnemyRangedAttackController;

// One ranged enemy's shot: the projectile definition of the configuration it was spawned with, and the
// arm flag that lets exactly one shot leave per attack. Created once per enemy and kept for its life.
class EnemyRangedAttackRuntime {
public:
    // Resting shots made per projectile template when its enemy is initialised.
    static constexpr int PrewarmCount = 3;
    // Where a shot starts when the enemy has no spawn point: up and forward of its feet.
    static constexpr float FallbackSpawnHeight = 0.7f;
    static constexpr float FallbackSpawnForward = 0.45f;

    explicit EnemyRangedAttackRuntime(IEnemyRangedAttackController& controller) : owner(controller) {}

    // Takes the configuration's projectile definition; none without configuration. Run on every Init, so a
    // pooled enemy fires as the kind it is spawned as.
    void Configure(const EnemyConfigs* config);
    // Binds the ranged animation relay on the enemy's animator object (adding one when there is none).
    void BindAnimationActions();
    // Up to PrewarmCount resting instances of the template in the object pool; nothing without either.
    static void PrewarmProjectilePool(EnemyBotProjectile* projectilePrefab);

    void ArmProjectileLaunch() { launchArmed = true; }
    void CancelProjectileLaunch() { launchArmed = false; }
    bool IsLaunchArmed() const { return launchArmed; }
    const std::optional<EnemyProjectileAttackDefinition>& ProjectileDefinition() const {
        return projectileDefinition;
    }

    // Fires the armed shot at the hero. False, still armed, outside the active attack state; otherwise
    // disarmed, and false when combat is not running or a template, definition or hero is missing.
    bool TryLaunchProjectile(EnemyBotProjectile* projectilePrefab, engine::Transform* projectileSpawnPoint,
                             const DamageInfo& statusPayload);

private:
    IEnemyRangedAttackController& owner;
    std::optional<EnemyProjectileAttackDefinition> projectileDefinition;
    bool launchArmed = false;
};

}  // namespace game
