#pragma once

#include <cstdint>
#include <memory>

#include "core/combat/damage_info.h"
#include "enemies/base_enemy_control.h"
#include "enemies/ranged/enemy_ranged_attack_runtime.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"
#include "engine/content/object_link.h"
#include "engine/scene/clone_map.h"

namespace game {

class EnemyBotProjectile;

// An enemy that fights from a distance through the shared ranged pipeline: one pooled projectile per
// attack, aimed at the hero, with the configuration's flight and the kind's status payload (none here).
class EnemyRangedBot : public BaseEnemyControl, public IEnemyRangedAttackController {
public:
    // The projectile template, shared by every copy of this enemy (a copy keeps the original's link), so a
    // kind's shots come from one pool. None: attacks fire nothing.
    engine::ObjectLink<EnemyBotProjectile> projectilePrefab;
    // Where shots start; up and forward of the enemy's feet when missing.
    engine::ObjectLink<engine::Transform> projectileSpawnPoint;
    float attackHitNormalizedTime = 0.5f;
    float fallbackAttackDuration = 1;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("projectilePrefab", self.projectilePrefab);
        v.Member("projectileSpawnPoint", self.projectileSpawnPoint);
        v.Member("attackHitNormalizedTime", self.attackHitNormalizedTime);
        v.Member("fallbackAttackDuration", self.fallbackAttackDuration);
    }

    EnemyRangedBot();
    // A copy takes the template fields and makes its own runtime when first asked.
    EnemyRangedBot(const EnemyRangedBot& other);
    ~EnemyRangedBot() override;

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;

    // Created bound to this enemy on first use, kept for the enemy's life.
    EnemyRangedAttackRuntime& RangedAttack();

    // The runtime takes the configuration's projectile definition on every call.
    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;

    BaseEnemyControl* EnemyControl() override { return this; }
    float AttackHitNormalizedTime() const override { return attackHitNormalizedTime; }
    float FallbackAttackDuration() const override { return fallbackAttackDuration; }
    int32_t NormalAttackStateHash() const override { return BaseEnemyControl::NormalAttackStateHash(); }
    void BeginProjectileAttack() override;
    void CancelProjectileAttack() override;
    bool TryLaunchProjectile() override;
    void OnAnimationAttackHit() override { TryLaunchProjectile(); }

    // The status part that rides on this kind's shots; StatusEffect None for none.
    virtual DamageInfo StatusPayload() const { return {}; }

private:
    std::unique_ptr<EnemyRangedAttackRuntime> rangedAttack;
};

}  // namespace game
