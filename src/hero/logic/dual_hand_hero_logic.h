#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// Heroes who attack with the right and the left hand in turn, starting right. A hand fires only on its
// own animation event (the other hand's is ignored), from its hand point, at up to its stat + 1 targets
// (at most 4); an attack whose event never comes ends without firing.
class DualHandHeroLogic : public HeroWeaponLogic {
public:
    static constexpr float HandSpawnOffset = 0.22f;
    static constexpr int kMaxTargetsPerHand = 4;
    static constexpr int kBasicPrewarmCount = 16;

    void OnBind() final;
    void OnInitStates() final;
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t GetBasicAttackAnimationStateHash() const final;
    int32_t GetNextBasicAttackAnimationStateHash() final;
    bool BasicAttackRequiresAnimationEvents() const final { return true; }
    bool RefreshBasicAttackTargetsPerHit() const final { return true; }
    void PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex) final;
    KazekiriProjectile* DefaultSkillProjectilePrefab() final;

    // An animation event of one hand: fires the attack's hit when that hand is the attacking one.
    void TriggerHandHit(bool rightHand);
    bool CurrentHandIsRight() const { return currentHandIsRight; }
    const std::string& BasicProjectilePoolKey() const { return basicProjectilePoolKey; }

protected:
    explicit DualHandHeroLogic(HeroLogicType logicType);

    virtual int32_t RightHandAttackStateHash() const = 0;
    virtual int32_t LeftHandAttackStateHash() const = 0;
    virtual void OnBindDualHand() {}
    virtual void OnInitDualHandStates() {}
    // Each basic attack that fires, after its damage roll.
    virtual void OnBasicAttackFired() {}
    // A basic projectile hit and no target is left.
    virtual void OnBasicAttackTargetsCleared() {}

    DualHandHeroRefs* DualHandRefs() const { return dualHandRefs.Get(); }
    // The hand's socket, else the spawn position moved HandSpawnOffset to that side of the model.
    engine::Vector3 HandPoint(bool rightHand) const;
    // The ground direction from a hand point to the target; the locked direction when none.
    engine::Vector3 AimFromHand(engine::Vector3 handPoint, const BaseEnemyControl* target) const;

private:
    KazekiriProjectile* BasicTemplate();
    void OnBasicProjectileHit();

    std::string basicProjectilePoolKey;
    ProjectilePrefabCache projectilePrefabCache;
    engine::Ref<DualHandHeroRefs> dualHandRefs;
    bool nextHandIsRight = true;
    bool currentHandIsRight = false;
    std::vector<BaseEnemyControl*> remainingTargets;
};

class HeroQiMasterLogic : public DualHandHeroLogic {
public:
    HeroQiMasterLogic() : DualHandHeroLogic(HeroLogicType::QiMaster) {}
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;

protected:
    int32_t RightHandAttackStateHash() const override;
    int32_t LeftHandAttackStateHash() const override;
};

}  // namespace game
