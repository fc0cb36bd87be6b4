#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// One wind projectile per target, assigned to none: it hits the first enemy in its way. Enemies that
// projectiles may not target are not aimed at.
class HeroWindyLogic : public HeroWeaponLogic {
public:
    static constexpr const char* PoolKey = "Windy.WindProjectile";
    static constexpr int kPrewarmCount = 12;

    HeroWindyLogic() : HeroWeaponLogic(HeroLogicType::Windy) {}

    void OnBind() override { windyRefs = ResolveRefs<HeroWindyRefs>(); }
    void OnInitStates() override { ProjectileTemplate(); }
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    int32_t DefaultSkillAnimationStateHash() const override;
    void PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) override;

private:
    KazekiriProjectile* ProjectileTemplate();

    ProjectilePrefabCache projectilePrefabCache{"HeroWindyProjectile_Template"};
    engine::Ref<HeroWindyRefs> windyRefs;
};

}  // namespace game
