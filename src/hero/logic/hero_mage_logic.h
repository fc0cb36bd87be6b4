#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// One magic projectile per target, assigned to it; enemies that projectiles may not target get none.
class HeroMageLogic : public HeroWeaponLogic {
public:
    static constexpr const char* PoolKey = "Mage.MagicProjectile";
    static constexpr int kPrewarmCount = 12;

    HeroMageLogic() : HeroWeaponLogic(HeroLogicType::Mage) {}

    void OnBind() override { mageRefs = ResolveRefs<HeroMageRefs>(); }
    void OnInitStates() override { ProjectileTemplate(); }
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    int32_t DefaultSkillAnimationStateHash() const override;
    void PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) override;

private:
    KazekiriProjectile* ProjectileTemplate();

    ProjectilePrefabCache projectilePrefabCache{"HeroMageProjectile_Template"};
    engine::Ref<HeroMageRefs> mageRefs;
};

}  // namespace game
