/*
 * Runs an enemy that fires one projectile per attack. Entering the attack state arms the shot and
 * starts the clip; after that the clip's hit event, passed on by a relay component on the model,
 * and the state's own update both call TryLaunchProjectile. The first call to get through disarms
 * the shot, so the later ones do nothing. Leaving the state disarms it too, and the projectile's
 * settings come from the configuration given to Init.
 */
#include "enemies/unique/enemy_rootling.h"

#include <algorithm>

#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/rootling_projectile.h"
#include "enemies/unique/unique_combat.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

EnemyRootlingAttackState::EnemyRootlingAttackState(EnemyRootling& owner)
    : BaseEnemyAttackState(owner), rootling(owner) {}

void EnemyRootlingAttackState::Enter() {
    elapsed = 0;
    lengthCaptured = false;
    attackDuration = rootling.FallbackAttackDuration();
    // With the fallback of 0.9666667 seconds the hit falls at about 0.633 seconds, until the
    // clip's real length replaces it.
    hitTime = attackDuration * EnemyRootling::AttackHitNormalizedTime;
    rootling.SetLastAttackDuration(attackDuration);
    rootling.BeginProjectileAttack();
}

void EnemyRootlingAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    EnemyAnimator* driver = rootling.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    bool ended = false;
    const engine::anim::AnimatorStateInfo info =
        animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0) : engine::anim::AnimatorStateInfo{};
    // Clip progress counts only while the attack state shows outside a transition; during a blend,
    // or once another state shows, the timer branch decides.
    if (animator != nullptr && info.shortNameHash == AnimationLibHash::EnemyNormal_Attack &&
        !animator->IsInTransition(0)) {
        if (!lengthCaptured) {
            lengthCaptured = true;
            attackDuration = std::max(info.length, 0.1f);
            hitTime = attackDuration * EnemyRootling::AttackHitNormalizedTime;
            rootling.SetLastAttackDuration(attackDuration);
        }
        // The lead is in seconds, so dividing it by the length turns it into clip progress: a 1
        // second clip launches from about 0.705 on.
        if (info.normalizedTime >= EnemyRootling::AttackHitNormalizedTime + HitTimeLead / attackDuration)
            rootling.TryLaunchProjectile();
        ended = info.normalizedTime >= 1;
    } else {
        // With an animator the timer allows 0.2 seconds for the clip to appear, so on the fallback
        // length the shot leaves at about 0.833 seconds and the state ends at about 1.167. Without
        // an animator these are 0.633 and 0.967.
        const float grace = animator != nullptr ? AnimatorEntryGrace : 0.0f;
        if (elapsed >= grace + hitTime) rootling.TryLaunchProjectile();
        ended = elapsed >= grace + attackDuration;
    }
    // Comes after the launch attempts, because leaving the state disarms the shot through Exit; a
    // long frame that passes both times can still fire.
    if (ended) rootling.ChangeState(rootling.IdleState());
}

void EnemyRootlingAttackState::Exit() {
    rootling.CancelProjectileAttack();
}

EnemyRootlingAnimationActions::EnemyRootlingAnimationActions() {
    using Self = EnemyRootlingAnimationActions;
    RegisterAnimationEvent("OnAttackStartEvent", &Self::OnAttackStartEvent);
    RegisterAnimationEvent("OnAttackHitEvent", &Self::OnAttackHitEvent);
    RegisterAnimationEvent("OnAttackEndEvent", &Self::OnAttackEndEvent);
}

void EnemyRootlingAnimationActions::Bind(EnemyRootling* owner) {
    rootling = owner;
}

void EnemyRootlingAnimationActions::OnCloned(const engine::CloneMap& clones) {
    // A cloned relay must drive the cloned enemy, not the one it was copied from.
    rootling = clones.Remap(rootling);
}

void EnemyRootlingAnimationActions::OnAttackHitEvent() {
    if (rootling) rootling->OnAnimationAttackHit();
}

void EnemyRootlingAnimationActions::OnAttackEndEvent() {
    if (rootling) rootling->OnAnimationAttackEnded();
}

void EnemyRootling::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    projectilePrefab.Remap(clones);
    projectileSpawnPoint.Remap(clones);
}

void EnemyRootling::Awake() {
    BaseEnemyControl::Awake();
    BindAnimationActions();
}

void EnemyRootling::Init(const EnemyConfigs* config, float stageAttackDistance) {
    // Without a configuration the definition returns to its defaults instead of keeping the values
    // of an earlier Init.
    projectileDefinition =
        config != nullptr ? config->ProjectileAttackDefinition : EnemyProjectileAttackDefinition{};
    BaseEnemyControl::Init(config, stageAttackDistance);
    BindAnimationActions();
}

void EnemyRootling::BindAnimationActions() {
    if (!enemyAnimator) return;
    engine::GameObject* model = enemyAnimator->gameObject();
    auto* relay = model->GetComponent<EnemyRootlingAnimationActions>();
    // A relay already on the model is reused, so binding from both Awake and Init leaves a single
    // one.
    if (relay == nullptr) relay = model->AddComponent<EnemyRootlingAnimationActions>();
    if (relay != nullptr) relay->Bind(this);
}

std::unique_ptr<BaseEnemyAttackState> EnemyRootling::CreateAttackState() {
    return std::make_unique<EnemyRootlingAttackState>(*this);
}

void EnemyRootling::OnNormalAttackDamageAnimationEvent() {
    if (CanApplyAnimationEventDamage() && !EnemyHeroLinks::PlayerUntargetable()) TryLaunchProjectile();
}

void EnemyRootling::BeginProjectileAttack() {
    launchArmed = true;
    if (enemyAnimator) enemyAnimator->PlayAttack(0.05f);
}

bool EnemyRootling::TryLaunchProjectile() {
    if (!launchArmed || !IsActiveState() || !IsInState(AttackState())) return false;
    // Spent before the checks below: a launch they refuse is not tried again in this attack.
    launchArmed = false;
    if (!IsUniqueEnemyCombatRunning() || !projectilePrefab || !projectileDefinition.Enabled ||
        !EnemyHeroLinks::HasPlayer())
        return false;
    const engine::Transform* self = transform();
    const engine::Vector3 forward = self->rotation() * engine::VectorMath::Forward;
    const engine::Vector3 spawn = projectileSpawnPoint
                                      ? projectileSpawnPoint->position()
                                      : self->position() + 0.7f * engine::VectorMath::Up + 0.45f * forward;
    const engine::Vector3 hero = EnemyHeroLinks::GetPlayerPosition();
    // Height is dropped so the shot runs level. A hero less than 0.01 units away on the plane
    // gives no usable direction, and the enemy's forward takes its place.
    engine::Vector3 direction(hero.x - spawn.x, 0.0f, hero.z - spawn.z);
    if (glm::dot(direction, direction) < 0.0001f) direction = forward;
    const engine::Vector3 facing =
        glm::dot(direction, direction) > 1e-10f ? glm::normalize(direction) : forward;
    engine::GameObject* shot =
        engine::Instantiate(*projectilePrefab->gameObject(), spawn,
                            engine::VectorMath::LookRotation(facing, engine::VectorMath::Up));
    if (shot == nullptr) return false;
    shot->SetActive(true);
    auto* projectile = shot->GetComponent<RootlingProjectile>();
    if (projectile == nullptr) return false;
    const EnemyProjectileAttackDefinition& d = projectileDefinition;
    // The direction may have any length, as Initialize flattens and normalizes it. The attacker
    // position is the enemy's own, not the spawn point.
    projectile->Initialize(direction, enemyStats.Damage, self->position(), d.Speed, d.Lifetime, d.MaxRange,
                           d.ColliderRadius, d.ColliderHeight);
    return true;
}

}  // namespace game
