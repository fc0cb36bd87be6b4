#pragma once

#include <memory>

#include "config/enemy_config.h"
#include "enemies/base_enemy_control.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "engine/anim/animation_event_receiver.h"

namespace game {

class EnemyRootling;
class RootlingProjectile;

// The rootling's attack: one ground shot released at AttackHitNormalizedTime of its "Attack" clip (just
// after, to let the clip's own hit frame come first), or on a timer while the clip does not show.
class EnemyRootlingAttackState : public BaseEnemyAttackState {
public:
    static constexpr float AnimatorEntryGrace = 0.2f;
    static constexpr float HitTimeLead = 0.05f;

    explicit EnemyRootlingAttackState(EnemyRootling& rootling);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void Exit() override;

private:
    EnemyRootling& rootling;
    float elapsed = 0;
    float attackDuration = 0;
    float hitTime = 0;
};

// Passes the rootling clip's attack events to it.
class EnemyRootlingAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    EnemyRootlingAnimationActions();

    void Bind(EnemyRootling* owner);
    void OnCloned(const engine::CloneMap& clones) override;
    void OnAttackStartEvent() {}
    void OnAttackHitEvent();
    void OnAttackEndEvent();

private:
    engine::Ref<EnemyRootling> rootling;
};

// A ranged enemy whose shot (a RootlingProjectile made per shot) slides along the ground at the hero.
class EnemyRootling : public BaseEnemyControl {
public:
    static constexpr float AttackHitNormalizedTime = 0.6551724f;
    static constexpr float DefaultFallbackAttackDuration = 0.9666667f;

    engine::ObjectLink<RootlingProjectile> projectilePrefab;
    engine::ObjectLink<engine::Transform> projectileSpawnPoint;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("projectilePrefab", self.projectilePrefab);
        v.Member("projectileSpawnPoint", self.projectileSpawnPoint);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;

    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;
    void OnNormalAttackDamageAnimationEvent() override;

    float FallbackAttackDuration() const { return DefaultFallbackAttackDuration; }
    void BeginProjectileAttack();
    void CancelProjectileAttack() { launchArmed = false; }
    // Fires the armed shot; false, still armed, outside the attack state.
    bool TryLaunchProjectile();
    void OnAnimationAttackHit() { TryLaunchProjectile(); }
    void OnAnimationAttackEnded() {}
    bool IsLaunchArmed() const { return launchArmed; }
    const EnemyProjectileAttackDefinition& ProjectileDefinition() const { return projectileDefinition; }

private:
    void BindAnimationActions();

    EnemyProjectileAttackDefinition projectileDefinition;
    bool launchArmed = false;
};

}  // namespace game
