#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CustomCylinderCollider;

// The rootling's ground shot, made per shot and destroyed after it: it slides along the ground plane for
// its lifetime and hurts the first hero it touches. It freezes (collider off) while the run is paused or
// reviving and is removed when the run leaves combat. Main thread only.
class RootlingProjectile : public engine::Behaviour {
public:
    static constexpr float DefaultColliderRadius = 0.3f;
    static constexpr float DefaultColliderHeight = 0.7f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // launchMaxRange has no effect: the lifetime bounds the flight.
    void Initialize(engine::Vector3 launchDirection, float launchDamage,
                    engine::Vector3 launchAttackerPosition, float launchSpeed, float launchLifetime,
                    float launchMaxRange, float colliderRadius, float colliderHeight);

    bool IsFlying() const { return isActive; }
    engine::Vector3 Direction() const { return direction; }
    float Speed() const { return speed; }
    float Damage() const { return damage; }
    float Lifetime() const { return lifetime; }

private:
    void OnCollisionEntered(CustomCylinderCollider* other);
    void RestartParticles();
    void Expire();

    engine::Ref<CustomCylinderCollider> cylinderCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Vector3 direction{0, 0, 1};
    engine::Vector3 attackerPosition{0.0f};
    float speed = 0.1f;
    float damage = 0;
    float lifetime = 0.1f;
    float elapsed = 0;
    bool isActive = false;
};

}  // namespace game
