/*
 * Runs a basic attack from the Setup a subclass passes in. Prewarming and attacking use the same
 * cached template and pool key.
 */
#include "hero/logic/one_shot_per_target_logic.h"

#include <utility>

namespace game {

// Setup is copied, but its poolKey is only a pointer, so the text must outlive the logic, as a
// string literal does.
OneShotPerTargetLogic::OneShotPerTargetLogic(const Setup& setup)
    : HeroWeaponLogic(setup.logicType), setup_(setup), projectilePrefabCache(setup.fallbackTemplateName) {}

KazekiriProjectile* OneShotPerTargetLogic::ProjectileTemplate() {
    return projectilePrefabCache.Get(BoundProjectileTemplate());
}

engine::Task<void> OneShotPerTargetLogic::PrewarmProjectilesAsync(
    engine::CancellationToken cancellationToken) {
    return PrewarmPool(ProjectileTemplate(), kPrewarmCount, setup_.poolKey, std::move(cancellationToken));
}

void OneShotPerTargetLogic::PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) {
    FireOneShotPerTarget(
        targets, ProjectileTemplate(),
        {.poolKey = setup_.poolKey, .skipUntargetable = true, .assignTarget = setup_.assignTarget});
}

}  // namespace game
