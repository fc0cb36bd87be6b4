/*
 * Places the end of a laser beam and its impact effect, either at a given target or where a
 * forward ray stops. SetTarget only stores the point; the beam moves when LateUpdate runs while
 * active, or when UpdateImpact is called directly. The base scales captured by the first SetTarget
 * are what Play restores and each stretch starts from.
 */
#include "run/forward_laser_impact_raycaster.h"

#include <algorithm>

#include "enemies/bosses/boss_beam_utility.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void ForwardLaserImpactRaycaster::Awake() {
    if (!mainLaser) mainLaser.SetTarget(gameObject()->GetComponent<engine::ParticleSystem>());
    maxDistance = std::max(maxDistance, 0.0f);
    originForwardOffset = std::max(originForwardOffset, 0.0f);
    surfaceOffset = std::max(surfaceOffset, 0.0f);
}

void ForwardLaserImpactRaycaster::OnCloned(const engine::CloneMap& clones) {
    mainLaser.Remap(clones);
    impactParticleTransform.Remap(clones);
}

void ForwardLaserImpactRaycaster::LateUpdate() {
    if (active) UpdateImpact();
}

void ForwardLaserImpactRaycaster::Play() {
    // Undoes the stretch left by an earlier targeted play. Before any capture the stored scales
    // are mere defaults of 1 and would overwrite the authored ones.
    if (baseScalesCaptured) {
        transform()->SetLocalScale(laserBaseScale);
        if (engine::Transform* impact = impactParticleTransform.Get()) impact->SetLocalScale(impactBaseScale);
    }
    if (engine::ParticleSystem* laser = mainLaser.Get()) laser->Play(engine::ParticleChildren::Include);
    active = true;
}

// The last hit, end point and captured scales are kept, so HasHit may still answer true after
// stopping.
void ForwardLaserImpactRaycaster::Stop() {
    if (engine::ParticleSystem* laser = mainLaser.Get())
        laser->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmitting);
    active = false;
    targeted = false;
}

void ForwardLaserImpactRaycaster::SetTarget(engine::Vector3 point) {
    // Captured once only, since by a later call the beam may already be stretched and that scale
    // would become the base.
    if (!baseScalesCaptured) {
        laserBaseScale = transform()->localScale();
        if (engine::Transform* impact = impactParticleTransform.Get()) impactBaseScale = impact->localScale();
        baseScalesCaptured = true;
    }
    targetPoint = point;
    targeted = true;
}

void ForwardLaserImpactRaycaster::UpdateImpact() {
    if (targeted) {
        UpdateTargeted();
    } else {
        UpdateByRay();
    }
}

void ForwardLaserImpactRaycaster::UpdateTargeted() {
    const float stretch = BossBeamUtility::AimStretched(transform(), BeamAxis::Forward, targetPoint,
                                                        authoredBeamLength, laserBaseScale);
    // An aimed beam always counts as a hit, but currentHit is blank, so its normal and point mean
    // nothing in this mode.
    hasHit = true;
    currentHit = engine::RaycastHit{};
    endpoint = targetPoint;
    engine::Transform* impact = impactParticleTransform.Get();
    if (impact == nullptr) return;
    // An impact outside this object doesn't inherit the stretch, and a stretch of 0 can't be
    // divided by. With base z 1 and stretch 2, the local z becomes 0.5 and the parent brings it
    // back to 1.
    if (stretch > 0 && impact->IsChildOf(transform())) {
        // Undoes the parent's stretch along the beam.
        engine::Vector3 scale = impactBaseScale;
        scale.z /= stretch;
        impact->SetLocalScale(scale);
    }
    impact->SetPosition(targetPoint);
}

void ForwardLaserImpactRaycaster::UpdateByRay() {
    const engine::Transform* node = transform();
    const engine::Vector3 forward = node->rotation() * engine::VectorMath::Forward;
    const engine::Vector3 origin = node->position() + forward * originForwardOffset;
    engine::RaycastHit hit;
    hasHit = engine::Physics::Raycast(origin, forward, maxDistance, hitLayers, hit, triggerInteraction);
    currentHit = hasHit ? hit : engine::RaycastHit{};
    // Without a hit the end lies maxDistance beyond the offset origin: offset 2 and distance 30
    // end 32 ahead of the object.
    endpoint = hasHit ? hit.point : origin + forward * maxDistance;
    engine::Transform* impact = impactParticleTransform.Get();
    if (impact == nullptr) return;
    // Lifted along the normal to sit just off the surface; a miss has no normal, so the end point
    // is used as it is.
    impact->SetPosition(hasHit ? endpoint + hit.normal * surfaceOffset : endpoint);
    if (hasHit && alignImpactToSurfaceNormal) {
        // The beam's up direction settles the roll around the normal. On a miss the impact keeps
        // its previous rotation.
        const engine::Vector3 up = node->rotation() * engine::VectorMath::Up;
        impact->SetRotation(engine::VectorMath::LookRotation(hit.normal, up));
    }
}

}  // namespace game
