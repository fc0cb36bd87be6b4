#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// Slashes right and left in turn, starting right, each sending one wind blade per target, assigned to it,
// untargetable enemies included. Every ask for the attack state advances the turn, so a skill without a
// cast animation of its own plays the next slash; the turn carries over a new Init.
class HeroSamuraiLogic : public HeroWeaponLogic {
public:
    static constexpr const char* PoolKey = "Samurai.KazekiriProjectile";
    static constexpr int kPrewarmCount = 12;

    HeroSamuraiLogic() : HeroWeaponLogic(HeroLogicType::Samurai) {}

    void OnBind() override { samuraiRefs = ResolveRefs<HeroSamuraiRefs>(); }
    void OnInitStates() override { ProjectileTemplate(); }
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    void PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) override;

private:
    KazekiriProjectile* ProjectileTemplate();

    ProjectilePrefabCache projectilePrefabCache{"KazekiriProjectile_Template"};
    engine::Ref<HeroSamuraiRefs> samuraiRefs;
    mutable bool nextSlashIsLeft = false;
};

}  // namespace game
