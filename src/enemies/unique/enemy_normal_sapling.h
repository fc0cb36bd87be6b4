#pragma once

#include <memory>

#include "enemies/base_enemy_control.h"
#include "enemies/states/base_enemy_attack_state.h"

namespace game {

class EnemyNormalSapling;

// Plays the attack clip and sets the sapling off at its end (the clip's length once the animator shows
// it, fallbackAttackDuration until then); the clip's damage event may set it off earlier. Once per entry.
class EnemySaplingExplosionAttackState : public BaseEnemyAttackState {
public:
    explicit EnemySaplingExplosionAttackState(EnemyNormalSapling& sapling);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

private:
    void RequestDetonation();

    EnemyNormalSapling& sapling;
    float elapsed = 0;
    float attackDuration = 0;
    bool detonationRequested = false;
};

// Its attack is its own end: a blast that hurts the hero within explosionRadius and kills the sapling,
// which then drops nothing. Killed before the blast it dies and drops as any enemy.
class EnemyNormalSapling : public BaseEnemyControl {
public:
    float explosionRadius = 5;
    float fallbackAttackDuration = 1;
    engine::ObjectLink<engine::GameObject> explosionVfxPrefab;
    float explosionVfxLifetime = 3;
    engine::ObjectLink<engine::Transform> explosionOrigin;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("explosionRadius", self.explosionRadius);
        v.Member("fallbackAttackDuration", self.fallbackAttackDuration);
        v.Member("explosionVfxPrefab", self.explosionVfxPrefab);
        v.Member("explosionVfxLifetime", self.explosionVfxLifetime);
        v.Member("explosionOrigin", self.explosionOrigin);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void OnDisable() override;

    float ExplosionRadius() const { return explosionRadius; }
    float FallbackAttackDuration() const { return fallbackAttackDuration; }
    engine::Vector3 ExplosionPosition() const;
    bool HasDetonated() const { return detonated; }

    bool CanSpawnDropsOnDeath() const override { return !detonated; }
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;
    void ResetToBase() override;
    void OnNormalAttackDamageAnimationEvent() override;

    void Detonate();
    bool IsWithinExplosionRadius(engine::Vector3 centre, engine::Vector3 point) const;

private:
    bool detonated = false;
};

}  // namespace game
