#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/dual_hand_hero_logic.h"
#include "hero/logic/hero_refs.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

class AbilityRuntimeInstance;
class TwinShotSkill;

// The dual-hand gunner. With his twin-shot skill attached, picked from the level-up cards and unlocked,
// every trigger-count-th fired basic attack queues a twin shot that plays after the attack: one shot from
// each hand at the first two targets (both at a lone one). A queued shot is dropped when the targets run out.
class HeroGunnerLogic : public DualHandHeroLogic {
public:
    static constexpr const char* TwinShotPoolKey = "Gunner.TwinShotProjectile";
    static constexpr int kTwinShotPrewarmCount = 8;

    HeroGunnerLogic() : DualHandHeroLogic(HeroLogicType::Gunner) {}

    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override;
    int32_t LevelUpAnimationStateHash() const override;
    // Also while the basic attack plays its twin shot.
    bool IsSkillAnimationPlaying() const override;
    bool TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash) override;
    void PerformBasicAttackFollowUpHit() override;

    int PendingTwinShots() const { return pendingTwinShots; }

protected:
    int32_t RightHandAttackStateHash() const override;
    int32_t LeftHandAttackStateHash() const override;
    void OnBindDualHand() override;
    void OnInitDualHandStates() override;
    void OnBasicAttackFired() override;
    void OnBasicAttackTargetsCleared() override { pendingTwinShots = 0; }

private:
    // The first exclusive skill that is a twin shot, attached this run, picked from the cards and
    // unlocked for the hero; nullptr otherwise.
    TwinShotSkill* GetTwinShotSkill() const;
    // The skill's instance on this hero; none without the ability manager or an instance.
    AbilityRuntimeInstance* TwinShotRuntime(const TwinShotSkill* skill) const;
    KazekiriProjectile* TwinShotTemplate();
    void FireTwinShot(bool rightHand, const BaseEnemyControl* target, float damage);

    ProjectilePrefabCache twinShotPrefabCache{"HeroGunnerTwinShotProjectile_Template"};
    engine::Ref<HeroGunnerRefs> gunnerRefs;
    int twinShotFireCount = 0;
    int pendingTwinShots = 0;
    std::vector<BaseEnemyControl*> twinShotTargets;
};

}  // namespace game
