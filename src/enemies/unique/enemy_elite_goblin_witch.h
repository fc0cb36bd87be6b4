#pragma once

#include <memory>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"

namespace game {

// The healer: it runs the ranged attack cycle, but at the release point it
// heals the most wounded live enemy (lowest share of health, the first found on
// ties; itself when nobody else is wounded) by its Damage instead of firing. It
// never hurts the hero.
class EnemyEliteGoblinWitch : public BaseEnemyControl, public IEnemyRangedAttackController {
public:
    float attackHitNormalizedTime = 0.5f;
    float fallbackAttackDuration = 1;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("attackHitNormalizedTime", self.attackHitNormalizedTime);
        v.Member("fallbackAttackDuration", self.fallbackAttackDuration);
    }

    BaseEnemyControl* EnemyControl() override { return this; }
    float AttackHitNormalizedTime() const override { return attackHitNormalizedTime; }
    float FallbackAttackDuration() const override { return fallbackAttackDuration; }
    int32_t NormalAttackStateHash() const override { return BaseEnemyControl::NormalAttackStateHash(); }
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;

    void ResetToBase() override;
    void BeginProjectileAttack() override;
    void CancelProjectileAttack() override { healArmed = false; }
    bool TryLaunchProjectile() override;
    void OnAnimationAttackHit() override;
    void OnNormalAttackDamageAnimationEvent() override;
    void PerformAttack() override {}

    // False when nobody was chosen.
    bool TryHealMostWoundedEnemy();
    bool IsHealArmed() const { return healArmed; }

private:
    bool healArmed = false;
    // Shared by every witch: filled and emptied within one heal.
    static inline std::vector<BaseEnemyControl*> scratchEnemies;
};

}  // namespace game
