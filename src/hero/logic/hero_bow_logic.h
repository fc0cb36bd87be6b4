#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// The bow family: one arrow per target of the attack, all with one damage roll; the first carries the
// skills' basic-attack callback. A piercing modifier turns the arrows into unlocked ones that hit any
// number of enemies over a longer range.
class HeroBowLogic : public HeroWeaponLogic {
public:
    static constexpr int kArrowPrewarmCount = 12;
    static constexpr int kPiercingArrowPrewarmCount = 8;

    HeroBowLogic() : HeroBowLogic(HeroLogicType::Bow) {}

    void OnBind() override;
    void OnInitStates() override;
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    float BasicAttackFallbackHitNormalizedTime() const override { return 7.0f / 24.0f; }
    void PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) override;
    KazekiriProjectile* DefaultSkillProjectilePrefab() override;

    const std::string& ArrowPoolKey() const { return arrowPoolKey; }
    const std::string& PiercingArrowPoolKey() const { return piercingArrowPoolKey; }

protected:
    explicit HeroBowLogic(HeroLogicType logicType);
    // Whether a normal arrow is assigned to its target.
    virtual bool BasicProjectileLocksTarget() const { return true; }

private:
    KazekiriProjectile* ArrowTemplate();

    std::string arrowPoolKey;
    std::string piercingArrowPoolKey;
    ProjectilePrefabCache projectilePrefabCache;
    engine::Ref<HeroBowRefs> bowRefs;
};

class HeroNinjaLogic : public HeroBowLogic {
public:
    HeroNinjaLogic() : HeroBowLogic(HeroLogicType::Ninja) {}
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    float BasicAttackFallbackHitNormalizedTime() const override { return -1; }
};

class HeroScarfLogic : public HeroBowLogic {
public:
    HeroScarfLogic() : HeroBowLogic(HeroLogicType::Scarf) {}
    int32_t IdleAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    float BasicAttackFallbackHitNormalizedTime() const override { return 0.5333333f; }
};

// Its normal arrows are unlocked too but still stop at the first enemy.
class HeroThundercallerLogic : public HeroBowLogic {
public:
    HeroThundercallerLogic() : HeroBowLogic(HeroLogicType::Thundercaller) {}
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    int32_t GetBasicAttackAnimationStateHash() const override;
    float BasicAttackFallbackHitNormalizedTime() const override { return -1; }

protected:
    bool BasicProjectileLocksTarget() const override { return false; }
};

}  // namespace game
