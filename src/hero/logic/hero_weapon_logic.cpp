/*
 * Gives the weapon logics their shared aiming, prewarming and firing. FireOneShotPerTarget fills
 * one ProjectileLaunch with the values common to the attack, then rewrites only the direction and
 * assigned target for each enemy and hands it to the virtual Fire, so an override sees each of
 * these shots. The aiming helpers that read Player expect it to be set already.
 */
#include "hero/logic/hero_weapon_logic.h"

#include "core/pool/pool_holder.h"
#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_refs_base.h"
#include "hero/player_control.h"
#include "skills/framework/basic_attack_modifier.h"

namespace game {
namespace {

constexpr int kPrewarmBatchSize = 4;

}  // namespace

void HeroWeaponLogic::Fire(const ProjectileLaunch& shot) {
    LaunchProjectile(shot);
}

// The key is taken as a string by value because the coroutine can outlive the caller's expression;
// a view could dangle by the time the body uses it.
engine::Task<void> HeroWeaponLogic::PrewarmPool(KazekiriProjectile* prefab, int count, std::string poolKey,
                                                engine::CancellationToken cancellationToken) {
    PoolHolder* pool = ProjectilePool();
    if (prefab == nullptr || pool == nullptr) co_return;
    co_await pool->PrewarmAsync(prefab, count, std::move(poolKey), kPrewarmBatchSize, cancellationToken);
}

HeroRefsBase* HeroWeaponLogic::BoundRefs() const {
    return Player != nullptr ? Player->HeroRefs() : nullptr;
}

engine::Vector3 HeroWeaponLogic::GroundDirection(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 offset = engine::VectorMath::Flat(to - from);
    const float length = glm::length(offset);
    // An offset of (3, 5, 4) flattens to (3, 0, 4) with length 5 and gives (0.6, 0, 0.8). At 1e-5
    // or less the division is skipped.
    return length > 1e-5f ? offset / length : engine::Vector3(0.0f);
}

engine::Vector3 HeroWeaponLogic::HeroForward() const {
    return Player->transform()->rotation() * engine::Vector3(0, 0, 1);
}

engine::Vector3 HeroWeaponLogic::LockedOrHeroForward() const {
    const engine::Vector3 locked = Player->LockedAttackDirection;
    return locked != engine::Vector3(0.0f) ? locked : HeroForward();
}

void HeroWeaponLogic::FaceTarget(const BaseEnemyControl* target) {
    if (target == nullptr) return;
    const engine::Vector3 offset =
        engine::VectorMath::Flat(target->transform()->position() - Player->transform()->position());
    if (offset == engine::Vector3(0.0f)) return;
    // The model follows the direction the lock returns, not the raw offset, and keeps its rotation
    // when that is zero.
    const engine::Vector3 locked = Player->LockAttackDirection(offset);
    engine::Transform* model = Player->VisualTransform();
    if (model != nullptr && locked != engine::Vector3(0.0f))
        model->SetRotation(engine::VectorMath::LookRotation(locked));
}

void HeroWeaponLogic::FireOneShotPerTarget(const std::vector<BaseEnemyControl*>& targets,
                                           KazekiriProjectile* prefab, const OneShotPerTarget& rules) {
    CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (stats == nullptr || targets.empty()) return;
    ProjectileLaunch shot;
    shot.prefab = prefab;
    shot.poolKey = rules.poolKey;
    shot.position = Player->ProjectileSpawnPosition();
    // Rolled before the loop, so with three targets all three shots carry the same damage and
    // critical flag.
    shot.damage = RollBasicAttackDamage(Player->GetBasicAttackModifier(), shot.isCritical);
    shot.maxRange = Player->EffectiveAttackRange();
    for (BaseEnemyControl* target : targets) {
        if (target == nullptr || (rules.skipUntargetable && !target->CanBeTargetedByProjectile())) continue;
        shot.direction = GroundDirection(shot.position, target->transform()->position());
        // The exact comparison works because GroundDirection returns a true zero vector for
        // near-vertical targets, not a tiny one.
        if (shot.direction == engine::Vector3(0.0f))
            shot.direction = rules.fallBackToLockedDirection ? LockedOrHeroForward() : HeroForward();
        shot.assignedTarget = rules.assignTarget ? target : nullptr;
        Fire(shot);
    }
}

}  // namespace game
