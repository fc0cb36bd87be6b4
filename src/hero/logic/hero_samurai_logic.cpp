/*
 * Supplies the samurai's animations and wind blades. Prewarming and firing share one template and
 * one pool key, so shots draw on the prewarmed copies.
 */
#include "hero/logic/hero_samurai_logic.h"

#include "ui/widgets/animation_lib_hash.h"

namespace game {

KazekiriProjectile* HeroSamuraiLogic::ProjectileTemplate() {
    // Without refs the cache receives nullptr and answers with its fallback template.
    return projectilePrefabCache.Get(samuraiRefs ? samuraiRefs->KazekiriProjectilePrefab() : nullptr);
}

engine::Task<void> HeroSamuraiLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    return PrewarmPool(ProjectileTemplate(), kPrewarmCount, PoolKey, std::move(cancellationToken));
}

int32_t HeroSamuraiLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroSamuraiIdle;
}

int32_t HeroSamuraiLogic::GetBasicAttackAnimationStateHash() const {
    const bool left = nextSlashIsLeft;
    // The method is const, hence the mutable flag. Starting from false, successive calls return
    // right, left, right.
    nextSlashIsLeft = !nextSlashIsLeft;
    return left ? AnimationLibHash::HeroSamuraiSlashLeft : AnimationLibHash::HeroSamuraiSlashRight;
}

void HeroSamuraiLogic::PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) {
    FireOneShotPerTarget(targets, ProjectileTemplate(),
                         {.poolKey = PoolKey,
                          .skipUntargetable = false,
                          .assignTarget = true,
                          .fallBackToLockedDirection = false});
}

}  // namespace game
