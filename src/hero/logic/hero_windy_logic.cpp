#include "hero/logic/hero_windy_logic.h"

#include "ui/widgets/animation_lib_hash.h"

namespace game {

KazekiriProjectile* HeroWindyLogic::ProjectileTemplate() {
    return projectilePrefabCache.Get(windyRefs ? windyRefs->WindProjectilePrefab() : nullptr);
}

engine::Task<void> HeroWindyLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    return PrewarmPool(ProjectileTemplate(), kPrewarmCount, PoolKey, std::move(cancellationToken));
}

int32_t HeroWindyLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroWindyIdle;
}
int32_t HeroWindyLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::HeroWindyLevelUp;
}
int32_t HeroWindyLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroWindyAttack;
}
int32_t HeroWindyLogic::DefaultSkillAnimationStateHash() const {
    return AnimationLibHash::HeroWindySkill;
}

void HeroWindyLogic::PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) {
    FireOneShotPerTarget(targets, ProjectileTemplate(),
                         {.poolKey = PoolKey, .skipUntargetable = true, .assignTarget = false});
}

}  // namespace game
