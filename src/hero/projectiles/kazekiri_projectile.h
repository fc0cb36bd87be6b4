#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat/damage_info.h"
#include "core/combat/damage_source.h"
#include "core/vibration/haptic_type.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "run/run_update_groups.h"

namespace game {

class BaseEnemyControl;
class CustomCylinderCollider;
class ProjectileMover;
class HeroConfig;

// The projectile every hero weapon and projectile skill fires. It lives on a pooled object, flies straight
// along its facing at a fixed speed of gameplay time, hits each enemy it touches at most once per flight
// (through the cylinder collision system), may be locked to one assigned target on which it reserves its
// damage, and returns to its pool at the end of its range or hit budget. It flies only while the run is
// under way (Loop, Pause or Reviving; always without a run manager) and stands still while it is paused.
// Main thread only.
class KazekiriProjectile : public engine::Behaviour {
public:
    static constexpr int kUpdateGroup = kHeroProjectileUpdateGroup;
    // The pool key of a flight given none.
    static constexpr std::string_view PoolKey = "Samurai.KazekiriProjectile";
    static constexpr HapticType DefaultHitHaptic = HapticType::LightImpact;
    static constexpr float DefaultShakeValue = 0.12f;
    static constexpr float DefaultShakeDuration = 0.12f;
    // The collider a projectile without one is given.
    static constexpr float DefaultColliderRadius = 0.25f;
    static constexpr float DefaultColliderHeight = 0.5f;

    // Called after each hit with the enemy and the projectile's position.
    using HitCallback = std::function<void(BaseEnemyControl* enemy, engine::Vector3 position)>;
    // False refuses the enemy: it is not hit (and may be tested again).
    using TargetFilter = std::function<bool(BaseEnemyControl* enemy)>;

    // One flight's values.
    struct Flight {
        engine::Vector3 direction{0.0f, 0.0f, 1.0f};
        float speed = 0;  // units per second of gameplay time
        float damage = 0;
        float knockbackDistance = 0;
        engine::Vector3 attackerPosition{0.0f};
        // Distance from the start at which the flight ends.
        float maxRange = 0;
        // Hits before the flight ends; below 2 counts as 1.
        int maxTargets = 1;
        // Empty: PoolKey.
        std::string_view poolKey{};
        // When set, only this enemy can be hit while its object exists.
        BaseEnemyControl* assignedTarget = nullptr;
        bool isCritical = false;
        HitCallback hitCallback{};
        TargetFilter canHitTarget{};
        // Whether an enemy refused by canHitTarget ends the flight.
        bool returnOnRejectedEnemy = false;
        // Source of the hit feedback; the defaults above without one. Must outlive the flight.
        const HeroConfig* feedbackConfig = nullptr;
        DamageSource damageSource = DamageSource::Unknown;
        // Scales the children and the trails' widths; never below 0.01.
        float visualScale = 1;
    };

    KazekiriProjectile() = default;
    // A copy starts without a flight and caches its own object's parts when it wakes.
    KazekiriProjectile(const KazekiriProjectile& other) : engine::Behaviour(other) {}
    ~KazekiriProjectile() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts a flight from where the object stands; an enemy already touching it is hit at once.
    void Init(Flight flight);
    // Ends the flight and gives the object back to the shared pool (switches it off without one).
    // Nothing outside a flight.
    void ReturnToPool();

    bool IsActive() const { return isActive_; }
    int HitCount() const { return hitCount_; }
    int MaxTargets() const { return maxTargets_; }
    float Speed() const { return speed_; }
    float Damage() const { return hit_.Damage; }
    float KnockbackDistance() const { return hit_.KnockbackDistance; }
    engine::Vector3 AttackerPosition() const { return hit_.AttackerPosition; }
    bool IsCritical() const { return hit_.IsCritical; }
    DamageSource Source() const { return hit_.Source; }
    const std::string& FlightPoolKey() const { return poolKey_; }
    const BaseEnemyControl* ReservedTarget() const { return reservedTarget_.Get(); }
    float ReservedDamage() const { return reservedDamage_; }
    engine::Vector3 StartPosition() const { return startPosition_; }
    CustomCylinderCollider* Collider() const { return cylinderCollider_.Get(); }

private:
    void OnCollisionEntered(CustomCylinderCollider* other);
    void CacheParts();
    // Movers off, bodies stopped and kinematic, physics colliders off, trails cleared at their widths,
    // children back to their recorded pose.
    void Neutralise();
    void ResetChildren();
    void ApplyVisualScale(float scale);
    void RestartParticles();
    void ReleaseReservation();
    void PlayHitFeedback() const;

    // Flight state.
    float speed_ = 0;
    // What every enemy this flight hits takes, made at launch.
    DamageInfo hit_;
    float maxRange_ = 0;
    int maxTargets_ = 1;
    int hitCount_ = 0;
    std::string poolKey_{PoolKey};
    // The enemies this flight has hit, sorted; identity only, never followed. Kept across flights, so a
    // hit allocates only when a flight hits more enemies than any before.
    std::vector<const BaseEnemyControl*> hitEnemies_;
    engine::Ref<BaseEnemyControl> assignedTarget_;
    engine::Ref<BaseEnemyControl> reservedTarget_;
    float reservedDamage_ = 0;
    TargetFilter canHitTarget_;
    HitCallback hitCallback_;
    bool returnOnRejectedEnemy_ = false;
    const HeroConfig* feedbackConfig_ = nullptr;
    engine::Vector3 startPosition_{0.0f};
    bool isActive_ = false;
    // Raised by every Init, so a hit's callbacks can tell whether they ended or restarted the flight.
    uint32_t flightVersion_ = 0;

    // Parts of the object, cached when it wakes.
    engine::Vector3 baseLocalScale_{1.0f};
    std::vector<engine::Ref<engine::Transform>> childTransforms_;
    std::vector<engine::Vector3> childBaseScales_;
    engine::Ref<CustomCylinderCollider> cylinderCollider_;
    std::vector<engine::Ref<ProjectileMover>> moverComponents_;
    std::vector<engine::Ref<engine::Rigidbody>> physicsBodies_;
    std::vector<engine::Ref<engine::Collider>> physicsColliders_;
    std::vector<engine::Ref<engine::TrailRenderer>> trails_;
    std::vector<float> trailBaseWidths_;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems_;
};

}  // namespace game
