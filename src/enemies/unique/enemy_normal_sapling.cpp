/*
 * Runs an enemy whose attack is to blow itself up. The attack state follows the attack clip and
 * asks for the blast when the clip, or the timer that stands in for it, runs out, while the clip's
 * damage event can call Detonate sooner. Both ways end in Detonate, which hurts the player if in
 * range, spawns the effect and moves the enemy to its die state. The detonated flag lets one blast
 * through until OnDisable or ResetToBase clears it.
 */
#include "enemies/unique/enemy_normal_sapling.h"

#include <algorithm>

#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemies/unique/unique_enemy_effects.h"

namespace game {

EnemySaplingExplosionAttackState::EnemySaplingExplosionAttackState(EnemyNormalSapling& owner)
    : BaseEnemyAttackState(owner), sapling(owner) {}

void EnemySaplingExplosionAttackState::Enter() {
    elapsed = 0;
    lengthCaptured = false;
    detonationRequested = false;
    attackDuration = std::max(sapling.FallbackAttackDuration(), 0.01f);
    sapling.SetLastAttackDuration(attackDuration);
    sapling.PlayAttackAnimation();
}

void EnemySaplingExplosionAttackState::OnUpdate(float deltaTime, engine::Vector3 /*playerPosition*/) {
    if (detonationRequested) return;
    elapsed += deltaTime;
    EnemyAnimator* driver = sapling.GetEnemyAnimator();
    engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    if (animator != nullptr) {
        const engine::anim::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.shortNameHash == sapling.NormalAttackStateHash() && !animator->IsInTransition(0)) {
            if (!lengthCaptured) {
                lengthCaptured = true;
                attackDuration = std::max(info.length, 0.01f);
                // The clip may have been playing before it is first seen here, so the timer
                // catches up with it: 0.5 of a 1.2 second clip lifts elapsed to at least 0.6. The
                // timer can then finish the attack even if the clip stops showing.
                elapsed = std::max(elapsed, info.normalizedTime * attackDuration);
                sapling.SetLastAttackDuration(attackDuration);
            }
            if (info.normalizedTime >= 1) {
                RequestDetonation();
                return;
            }
        }
    }
    if (elapsed >= attackDuration) RequestDetonation();
}

void EnemySaplingExplosionAttackState::RequestDetonation() {
    if (detonationRequested) return;
    detonationRequested = true;
    sapling.Detonate();
}

void EnemyNormalSapling::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    explosionVfxPrefab.Remap(clones);
    explosionOrigin.Remap(clones);
}

void EnemyNormalSapling::OnDisable() {
    detonated = false;
    BaseEnemyControl::OnDisable();
}

engine::Vector3 EnemyNormalSapling::ExplosionPosition() const {
    return explosionOrigin ? explosionOrigin->position() : transform()->position();
}

std::unique_ptr<BaseEnemyAttackState> EnemyNormalSapling::CreateAttackState() {
    return std::make_unique<EnemySaplingExplosionAttackState>(*this);
}

void EnemyNormalSapling::ResetToBase() {
    detonated = false;
    BaseEnemyControl::ResetToBase();
}

void EnemyNormalSapling::OnNormalAttackDamageAnimationEvent() {
    // An untargetable player holds back this event only, not the blast at the end of the clip.
    if (CanApplyAnimationEventDamage() && !EnemyHeroLinks::PlayerUntargetable()) Detonate();
}

void EnemyNormalSapling::Detonate() {
    if (detonated || !IsActiveState()) return;
    // Set before ChangeState, since CanSpawnDropsOnDeath reads it to withhold drops, and a
    // repeated call must find it set.
    detonated = true;
    const engine::Vector3 centre = ExplosionPosition();
    if (EnemyHeroLinks::HasPlayer() && IsWithinExplosionRadius(centre, EnemyHeroLinks::GetPlayerPosition())) {
        DamageInfo info;
        info.Damage = enemyStats.Damage;
        info.AttackerPosition = centre;
        info.Source = DamageSource::EnemyAttack;
        EnemyHeroLinks::Get().DamagePlayer(info);
    }
    UniqueEnemyEffects::Spawn(explosionVfxPrefab.Get(), centre, transform()->rotation(),
                              explosionVfxLifetime);
    ClearActiveDotEffects();
    ChangeState(DieState());
}

bool EnemyNormalSapling::IsWithinExplosionRadius(engine::Vector3 centre, engine::Vector3 point) const {
    const engine::Vector3 offset = point - centre;
    // Comparing squares avoids a root. Height counts, and the edge is inside: an offset of (3, 0,
    // 4) gives 25, which still meets a radius of 5.
    return glm::dot(offset, offset) <= explosionRadius * explosionRadius;
}

}  // namespace game
