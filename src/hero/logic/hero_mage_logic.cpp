#include "hero/logic/hero_mage_logic.h"

#include "ui/widgets/animation_lib_hash.h"

namespace game {

KazekiriProjectile* HeroMageLogic::ProjectileTemplate() {
    return projectilePrefabCache.Get(mageRefs ? mageRefs->MagicProjectilePrefab() : nullptr);
}

engine::Task<void> HeroMageLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    return PrewarmPool(ProjectileTemplate(), kPrewarmCount, PoolKey, std::move(cancellationToken));
}

int32_t HeroMageLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroMageIdle;
}
int32_t HeroMageLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::HeroMageLevelUp;
}
int32_t HeroMageLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroMageAttack;
}
int32_t HeroMageLogic::DefaultSkillAnimationStateHash() const {
    return AnimationLibHash::HeroMageSkill;
}

void HeroMageLogic::PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) {
    FireOneShotPerTarget(targets, ProjectileTemplate(),
                         {.poolKey = PoolKey, .skipUntargetable = true, .assignTarget = true});
}

}  // namespace game
