#pragma once

#include "engine/content/object_link.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace game {

class BaseEnemyControl;

// One pooled homing shot of a pet: it chases its enemy, keeps its damage reserved on it while in flight and
// deals it on arrival (source Pet). A target that dies or comes back from the pool meanwhile swallows the
// shot. Main thread only; the pets' combat owns the pool.
class PetProjectile : public engine::Behaviour {
public:
    // Squared distance to the aim point that counts as a hit.
    static constexpr float kHitDistanceSquared = 0.01f;
    // The aim point's height above the enemy's position.
    static constexpr float kAimHeight = 0.5f;

    // Tinted with the pet's colour; each optional.
    engine::ObjectLink<engine::ParticleSystem> colorParticleSystem;
    engine::ObjectLink<engine::TrailRenderer> trailRenderer;
    engine::ObjectLink<engine::SpriteRenderer> colorSpriteRenderer;

    // Starts a flight at position towards enemy; values that are not positive and finite, or no enemy,
    // leave it released (inactive).
    void Launch(engine::Vector3 position, BaseEnemyControl* enemy, float attack, float moveSpeed,
                float lifetime, engine::Vector4 color);
    // One step of flight; false once it ended (hit, target lost, lifetime over).
    bool Tick(float deltaTime);
    // Drops its reservation and target, clears its trail and particles and deactivates its object.
    void Release();
    void ReleaseTargetReservation();

    BaseEnemyControl* Target() const { return target_.Get(); }
    float Attack() const { return attack_; }
    engine::Vector3 LaunchPosition() const { return launchPosition_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("colorParticleSystem", self.colorParticleSystem);
        v.Member("trailRenderer", self.trailRenderer);
        v.Member("colorSpriteRenderer", self.colorSpriteRenderer);
    }

private:
    engine::Ref<BaseEnemyControl> target_;
    engine::Ref<engine::Transform> targetTransform_;
    engine::Ref<BaseEnemyControl> reservedEnemy_;
    int targetLifetime_ = 0;
    float attack_ = 0.f;
    float moveSpeed_ = 0.f;
    float remainingLifetime_ = 0.f;
    engine::Vector3 launchPosition_{0.f};
};

}  // namespace game
