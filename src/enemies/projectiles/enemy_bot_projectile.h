#pragma once

#include "core/combat/damage_info.h"
#include "core/sound/audio_clip_name.h"
#include "enemies/projectiles/enemy_projectile_body.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"

namespace game {

struct EnemyProjectileAttackDefinition;

// The pooled shot of ranged enemies and bosses. It flies in one of four modes: straight, homing on the
// hero, straight to a remembered point, or a lob to that point; a splash shot never hits by contact and
// hurts the hero only where it lands. A status payload may ride on its damage. It freezes while the run is
// paused or reviving and is released when the run leaves combat. Resting: object off, collider off.
class EnemyBotProjectile : public EnemyProjectileBody {
public:
    // An effect template shown where the shot ends (optional). A copy keeps the original's link, so every
    // pooled copy's impacts come from one template.
    engine::ObjectLink<engine::GameObject> impactVfxPrefab;
    AudioClipName impactAudioClip = AudioClipName::None;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("impactVfxPrefab", self.impactVfxPrefab);
        v.Member("impactAudioClip", self.impactAudioClip);
    }

    static constexpr float ImpactVfxSeconds = 3;
    // The height above the hero's feet a homing shot steers at.
    static constexpr float HomingAimHeight = 0.5f;

    EnemyBotProjectile() = default;
    EnemyBotProjectile(const EnemyBotProjectile& other)
        : EnemyProjectileBody(other),
          impactVfxPrefab(other.impactVfxPrefab),
          impactAudioClip(other.impactAudioClip) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts a flight from where the object stands, facing along launchDirection (its forward when that is
    // about zero). The flight's numbers come from definition (clamped: speed and lifetime at least 0.1,
    // damage, turn rate and arc height at least 0, splash radius at least 0.01); MaxRange has no effect.
    // statusPayload (optional) rides on the damage from the start, so a hero already touching the spawn
    // point takes it too.
    void Initialize(engine::Vector3 launchDirection, PlayerControl* launchTarget,
                    engine::Vector3 lockedTargetPosition, float launchDamage,
                    engine::Vector3 launchAttackerPosition, const EnemyProjectileAttackDefinition& definition,
                    const DamageInfo* statusPayload = nullptr);
    // Rides on the damage from now on; a payload whose StatusEffect is None is ignored.
    void SetStatusPayload(const DamageInfo& payload);
    // Puts a fresh instance to rest: not flying, collider off, particles stopped and cleared.
    void PrepareForPool();

    bool ShouldHome() const { return shouldHome; }
    bool UsesCachedTargetPosition() const { return useCachedTargetPosition; }
    bool UsesParabolicArc() const { return useParabolicArc; }
    bool DealsDamageOnReleaseInRadius() const { return dealDamageOnReleaseInRadius; }
    float ArcDuration() const { return arcDuration; }
    float ParabolicArcHeight() const { return parabolicArcHeight; }
    float ReleaseDamageRadius() const { return releaseDamageRadius; }
    float HomingTurnRate() const { return homingTurnRate; }
    engine::Vector3 StartPosition() const { return startPosition; }
    engine::Vector3 LockedTargetPosition() const { return lockedTargetPosition; }
    bool HasStatusPayload() const { return hasStatusPayload; }
    // The hit the hero would take now.
    DamageInfo MakeHit() const;

protected:
    void EndFlight() override { Release(); }
    void OnCollisionEntered(CustomCylinderCollider* other) override;

private:
    bool IsPointMode() const { return useCachedTargetPosition; }
    void MoveLob(float dt);
    void MoveToPoint(float stepLength);
    void MoveHoming(float stepLength);
    // Straight and homing shots: the launch target's own collider touched (layers ignored).
    bool TryDirectHit();
    void Land();
    void ApplyDamage(PlayerControl& hero);
    void PlayImpact();
    void Release();

    engine::Ref<PlayerControl> launchTarget;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 lockedTargetPosition{0.0f};
    float homingTurnRate = 0;
    float releaseDamageRadius = 0.01f;
    float parabolicArcHeight = 0;
    float arcDuration = 0;
    bool shouldHome = false;
    bool useCachedTargetPosition = false;
    bool dealDamageOnReleaseInRadius = false;
    bool useParabolicArc = false;
    DamageInfo statusPayload;
    bool hasStatusPayload = false;
};

}  // namespace game
