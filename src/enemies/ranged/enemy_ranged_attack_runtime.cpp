/*
 * Handles the shooting side of a ranged enemy: it takes the shot definition from the
 * configuration, connects the model's animation relay to the owner, fills the projectile pool and
 * launches shots. A launch needs launchArmed and an owner in its attack state, and it uses the
 * arming up. The launched shot then runs on its own, with the definition and the hero's position
 * handed over at that moment.
 */
#include "enemies/ranged/enemy_ranged_attack_runtime.h"

#include "core/pool/pool_manager.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemy_animator.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot_animation_actions.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"

namespace game {

void EnemyRangedAttackRuntime::Configure(const EnemyConfigs* config) {
    if (config != nullptr) {
        projectileDefinition = config->ProjectileAttackDefinition;
    } else {
        // Without a configuration the old definition is dropped, and TryLaunchProjectile refuses
        // to fire.
        projectileDefinition.reset();
    }
}

void EnemyRangedAttackRuntime::BindAnimationActions() {
    BaseEnemyControl* enemy = owner.EnemyControl();
    EnemyAnimator* animator = enemy != nullptr ? enemy->GetEnemyAnimator() : nullptr;
    if (animator == nullptr) return;
    engine::GameObject* model = animator->gameObject();
    auto* relay = model->GetComponent<EnemyRangedBotAnimationActions>();
    // An existing relay is reused, so binding again does not put a second one on the model.
    if (relay == nullptr) relay = model->AddComponent<EnemyRangedBotAnimationActions>();
    if (relay != nullptr) relay->Bind(&owner);
}

void EnemyRangedAttackRuntime::PrewarmProjectilePool(EnemyBotProjectile* projectilePrefab) {
    if (!engine::IsAlive(projectilePrefab)) return;
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool) return;
    // Each prewarmed shot goes through PrepareForPool, so it waits with its collider off and its
    // particles cleared.
    pool->Prewarm<EnemyBotProjectile>(
        projectilePrefab, PrewarmCount, [](EnemyBotProjectile* shot) { shot->PrepareForPool(); },
        PrewarmCount);
}

bool EnemyRangedAttackRuntime::TryLaunchProjectile(EnemyBotProjectile* projectilePrefab,
                                                   engine::Transform* projectileSpawnPoint,
                                                   const DamageInfo& statusPayload) {
    BaseEnemyControl* enemy = owner.EnemyControl();
    // A refusal here leaves launchArmed as it was, so a later call can still fire.
    if (!launchArmed || enemy == nullptr || !enemy->IsActiveState() ||
        !enemy->IsInState(enemy->AttackState()))
        return false;
    // Used up before the remaining checks: a repeated call cannot fire a second shot, and an
    // attempt refused below is spent as well.
    launchArmed = false;

    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (!EnemyProjectileBody::IsCombatRunning() || !engine::IsAlive(projectilePrefab) ||
        !projectileDefinition || !projectileDefinition->Enabled || hero == nullptr)
        return false;

    const engine::Transform* self = enemy->transform();
    const engine::Vector3 forward = self->rotation() * engine::VectorMath::Forward;
    // Without a spawn point the shot starts above the enemy's position and a little in front of
    // it.
    const engine::Vector3 spawn = projectileSpawnPoint != nullptr
                                      ? projectileSpawnPoint->position()
                                      : self->position() + engine::VectorMath::Up * FallbackSpawnHeight +
                                            forward * FallbackSpawnForward;
    // This position is also passed on as the locked target, so a point or lob shot goes where the
    // hero stood at launch, even if the hero moves away.
    const engine::Vector3 heroPosition = hero->transform()->position();
    engine::Vector3 direction = heroPosition - spawn;
    // With the hero within 0.01 units of the spawn point there is no usable direction, and
    // normalizing a zero vector would fail.
    if (glm::dot(direction, direction) < 0.0001f) direction = forward;
    const engine::Quaternion facing =
        engine::VectorMath::LookRotation(engine::VectorMath::Normalize(direction), engine::VectorMath::Up);

    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    EnemyBotProjectile* shot = pool ? pool->Get(projectilePrefab) : engine::Instantiate(*projectilePrefab);
    if (shot == nullptr) return false;
    // A fresh copy keeps the template's switched-off state.
    if (!shot->gameObject()->activeSelf()) shot->gameObject()->SetActive(true);
    // Must precede Initialize, which takes the flight's start from the transform and checks
    // contacts there.
    shot->transform()->SetPosition(spawn);
    shot->transform()->SetRotation(facing);
    // The payload goes in with the launch: the launch's own contact check may hit the hero at once.
    shot->Initialize(direction, hero, heroPosition, enemy->Stats().Damage, self->position(),
                     *projectileDefinition, &statusPayload);
    // True means the shot was launched, not that it is still flying: it may already have hit the
    // hero and been released.
    return true;
}

}  // namespace game
