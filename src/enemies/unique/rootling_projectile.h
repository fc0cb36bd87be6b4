#pragma once

#include "enemies/projectiles/enemy_projectile_body.h"

namespace game {

// The rootling's ground shot, made per shot and destroyed after it: it slides along the ground plane for
// its lifetime and hurts the first hero it touches. It freezes (collider off) while the run is paused or
// reviving and is removed when the run leaves combat. Main thread only.
class RootlingProjectile : public EnemyProjectileBody {
public:
    void Awake() override { SetUpParts(true); }
    void Update() override;

    // launchMaxRange has no effect: the lifetime bounds the flight.
    void Initialize(engine::Vector3 launchDirection, float launchDamage,
                    engine::Vector3 launchAttackerPosition, float launchSpeed, float launchLifetime,
                    float launchMaxRange, float colliderRadius, float colliderHeight);

protected:
    void EndFlight() override;
    void OnCollisionEntered(CustomCylinderCollider* other) override;
};

}  // namespace game
