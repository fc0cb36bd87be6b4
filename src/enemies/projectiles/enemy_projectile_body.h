#pragma once

#include <vector>

#include "core/combat/damage_info.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "run/run_update_groups.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CustomCylinderCollider;
class PlayerControl;

// What every enemy shot shares: its collider (layer EnemyProjectile, mask Player), its particle systems
// (following the run's speed), the run-state rules of a flight and the hit it hands the hero. A subclass
// flies the shot and decides how a flight ends (back to a pool, or destroyed). Main thread only.
class EnemyProjectileBody : public engine::Behaviour {
public:
    static constexpr int kUpdateGroup = kEnemyProjectileUpdateGroup;
    static constexpr float DefaultColliderRadius = 0.3f;
    static constexpr float DefaultColliderHeight = 0.7f;

    EnemyProjectileBody() = default;
    // A copy starts resting and finds its own object's parts when it wakes.
    EnemyProjectileBody(const EnemyProjectileBody& other) : engine::Behaviour(other) {}
    ~EnemyProjectileBody() override;

    void OnDestroy() override;

    bool IsFlying() const { return isActive; }
    CustomCylinderCollider* Collider() const { return cylinderCollider.Get(); }
    engine::Vector3 Direction() const { return direction; }
    float Speed() const { return speed; }
    float Damage() const { return damage; }
    float Lifetime() const { return lifetime; }
    float Elapsed() const { return elapsed; }

    // True without a run manager; else in Loop, with no death sequence and a multiplier above 0.
    static bool IsCombatRunning();
    // The frame's gameplay step: frame time × the run's multiplier (1 without a run manager).
    static float GameplayStep();

protected:
    // What a flight does this frame, from the run's state.
    enum class RunGate { Fly, Freeze, End };
    static RunGate ReadRunGate();

    // Takes or adds the collider, configures it with the defaults, subscribes to its contacts and switches
    // it on or off; collects the particle systems (inactive ones too), registers them with the gameplay
    // particle speed and stops them. Once, when the object wakes.
    void SetUpParts(bool colliderOn);
    void ConfigureCollider(float radius, float height);
    void SetColliderOn(bool on);
    bool IsColliderOn() const;
    void StopParticles();
    void RestartParticles();

    // The start of a flying frame: false when the flight does not move this frame (frozen by a pause,
    // or ended because the run left combat). With contact, a collider switched off by a pause comes back
    // with an immediate overlap check, which may end the flight.
    bool BeginFrame(bool usesContact);
    // An immediate overlap check; true when it ended the flight.
    bool CheckOverlapsNow();
    // A swept check from previousCenter; true when it ended the flight.
    bool CheckSweptFrom(engine::Vector3 previousCenter);
    // The collider's world centre; the object's position without a collider.
    engine::Vector3 CurrentCenter() const;
    void FaceAlong(engine::Vector3 unitDirection);

    // Damage, attacker position and the EnemyAttack source; nothing else set.
    DamageInfo BaseHit() const;
    static void HitHero(PlayerControl& hero, const DamageInfo& hit);

    // Ends the flight the way the kind does (back to a pool, or destroyed); nothing when not flying.
    virtual void EndFlight() = 0;
    virtual void OnCollisionEntered(CustomCylinderCollider* other) = 0;

    engine::Ref<CustomCylinderCollider> cylinderCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    engine::Vector3 attackerPosition{0.0f};
    float speed = 0.1f;
    float damage = 0;
    float lifetime = 0.1f;
    float elapsed = 0;
    bool isActive = false;

private:
    void HandleCollisionEntered(CustomCylinderCollider* other) { OnCollisionEntered(other); }
};

}  // namespace game
