#pragma once

#include <memory>

#include "enemies/base_enemy_control.h"
#include "enemies/enemy_imported_animation_actions.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/unique/blob_shadow_follow.h"

namespace game {

class EnemyBombaBot;

// The bomber's attack: in reach it starts the cast, otherwise it walks on; it never strikes in melee.
class EnemyBombaAttackState : public BaseEnemyAttackState {
public:
    EnemyBombaAttackState(EnemyBombaBot& bomber);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

private:
    EnemyBombaBot& bomber;
    bool returnToMoving = false;
};

// Passes the bomber's clip hit frame to its blast.
class EnemyBombaAnimationActions : public EnemyImportedAnimationActions {
public:
    void Bind(EnemyBombaBot* enemy);
    void OnAttackHitEvent() override;

private:
    engine::Ref<EnemyBombaBot> bomber;
};

// Walks at the hero; once the hero is within proximityRadius of its blast centre it stops, shows a ground
// marker of the blast's size and blows up castDuration later, hurting the hero still inside
// explosionRadius and dying by its own blast (which drops nothing). While casting it neither walks,
// flinches nor yields to knockback; death by other damage, a reset, switching off and the hero's death
// clear the cast.
class EnemyBombaBot : public BaseEnemyControl {
public:
    static constexpr float ExplosionVfxLifetime = 3;

    float proximityRadius = 4;
    float explosionRadius = 6;
    float castDuration = 0.43333334f;
    engine::ObjectLink<engine::GameObject> explosionVfxPrefab;
    engine::ObjectLink<engine::GameObject> attackIndicatorPrefab;
    engine::ObjectLink<engine::Transform> explosionOrigin;
    BlobShadowFollow shadow;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("proximityRadius", self.proximityRadius);
        v.Member("explosionRadius", self.explosionRadius);
        v.Member("castDuration", self.castDuration);
        v.Member("explosionVfxPrefab", self.explosionVfxPrefab);
        v.Member("attackIndicatorPrefab", self.attackIndicatorPrefab);
        v.Member("explosionOrigin", self.explosionOrigin);
        BlobShadowFollow::Describe(v, self.shadow);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;
    void LateUpdate() override { shadow.Follow(*transform()); }
    void OnDisable() override;

    bool CanMove() const override { return !isCasting; }
    bool CanEnterAttackFromMovement() const override { return !isCasting; }
    bool CanInterruptOnDamage() const override { return !isCasting; }
    bool CanReceiveKnockback() const override { return !isCasting; }
    bool CanSpawnDropsOnDeath() const override { return !diedByExplosion; }
    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;
    void ResetToBase() override;
    void FreezeCombatForPlayerDeath() override;
    void TakeDamage(DamageInfo info) override;
    void ApplyKnockback(engine::Vector3 attackerPosition, float knockbackDistance) override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void OnNormalAttackDamageAnimationEvent() override;

    void OnAnimationAttackHit();
    // Starts the cast when the hero is within reach of the blast centre; false when it did not start.
    bool TryBeginDetonation();
    void Detonate();
    void ResetDetonationPresentation();
    engine::Vector3 ExplosionPosition() const;
    bool IsWithinRadius(engine::Vector3 point, float radius) const;
    static bool IsWithinRadius(engine::Vector3 centre, float radius, engine::Vector3 point);

    bool IsCasting() const { return isCasting; }
    bool HasDetonated() const { return hasDetonated; }
    bool DiedByExplosion() const { return diedByExplosion; }
    // The marker shown now; nullptr outside a cast.
    engine::GameObject* Indicator() const { return indicatorInstance.Get(); }

private:
    void BindAnimationActions();
    void SpawnIndicator();
    void RemoveIndicator();
    void PlayExplosionVfx(engine::Vector3 position);

    bool isCasting = false;
    bool hasDetonated = false;
    bool diedByExplosion = false;
    float castTimer = 0;
    engine::Ref<engine::GameObject> indicatorInstance;
};

}  // namespace game
