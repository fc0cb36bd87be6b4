/*
 * Gives a ranged enemy its shot by joining the enemy's life cycle to a runtime object that holds
 * the projectile definition and the arm flag. Awake and Init set the runtime up; an attack state
 * then arms, fires or cancels through the controller methods here. Those pass on the enemy's own
 * template, spawn point and status payload, so a subclass changes its shot's status by overriding
 * StatusPayload alone.
 */
#include "enemies/ranged/enemy_ranged_bot.h"

#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot_attack_state.h"
#include "engine/scene/transform.h"

namespace game {

EnemyRangedBot::EnemyRangedBot() = default;

// The runtime is left out because it holds a reference to its owner: a shared one would act for
// the original enemy.
EnemyRangedBot::EnemyRangedBot(const EnemyRangedBot& other)
    : BaseEnemyControl(other),
      IEnemyRangedAttackController(other),
      projectilePrefab(other.projectilePrefab),
      projectileSpawnPoint(other.projectileSpawnPoint),
      attackHitNormalizedTime(other.attackHitNormalizedTime),
      fallbackAttackDuration(other.fallbackAttackDuration) {}

EnemyRangedBot::~EnemyRangedBot() = default;

void EnemyRangedBot::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    projectileSpawnPoint.Remap(clones);
}

void EnemyRangedBot::Awake() {
    BaseEnemyControl::Awake();
    RangedAttack().BindAnimationActions();
}

EnemyRangedAttackRuntime& EnemyRangedBot::RangedAttack() {
    // Built lazily because Awake, Init and the attack calls may each be the first to need it.
    if (!rangedAttack) rangedAttack = std::make_unique<EnemyRangedAttackRuntime>(*this);
    return *rangedAttack;
}

void EnemyRangedBot::Init(const EnemyConfigs* config, float stageAttackDistance) {
    EnemyRangedAttackRuntime& runtime = RangedAttack();
    runtime.Configure(config);
    BaseEnemyControl::Init(config, stageAttackDistance);
    runtime.BindAnimationActions();
    EnemyRangedAttackRuntime::PrewarmProjectilePool(projectilePrefab.Get());
}

std::unique_ptr<BaseEnemyAttackState> EnemyRangedBot::CreateAttackState() {
    // Both arguments are this object, seen once as the enemy and once as the controller.
    return std::make_unique<EnemyRangedBotAttackState>(*this, *this);
}

void EnemyRangedBot::BeginProjectileAttack() {
    // Armed before the animation starts, so a hit event can't find the shot still unarmed.
    RangedAttack().ArmProjectileLaunch();
    PlayAttackAnimation();
}

void EnemyRangedBot::CancelProjectileAttack() {
    RangedAttack().CancelProjectileLaunch();
}

bool EnemyRangedBot::TryLaunchProjectile() {
    return RangedAttack().TryLaunchProjectile(projectilePrefab.Get(), projectileSpawnPoint.Get(),
                                              StatusPayload());
}

}  // namespace game
