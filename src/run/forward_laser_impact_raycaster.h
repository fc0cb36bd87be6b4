#pragma once

#include <cstdint>

#include "engine/content/object_link.h"
#include "engine/physics/static_collider.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// A laser beam effect that finds where it ends: aimed at a target point (stretched to reach it) or, without
// one, as far as a ray along its forward goes. Its impact effect is put at the end. Idle until Play; after
// all per-frame updates it refreshes while active. Main thread only.
class ForwardLaserImpactRaycaster : public engine::Behaviour {
public:
    // Its own particle system when not set.
    engine::ObjectLink<engine::ParticleSystem> mainLaser;
    // Ray length; not below 0.
    float maxDistance = 30;
    int32_t hitLayers = -1;
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::Ignore;
    // The ray starts this far ahead of the object; not below 0.
    float originForwardOffset = 0;
    engine::ObjectLink<engine::Transform> impactParticleTransform;
    bool alignImpactToSurfaceNormal = true;
    // The impact sits this far off a hit surface; not below 0.
    float surfaceOffset = 0.01f;
    // Length of the beam effect at its own scale.
    float authoredBeamLength = 21.5f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("mainLaser", self.mainLaser);
        v.Member("maxDistance", self.maxDistance);
        v.Member("hitLayers", self.hitLayers);
        v.Member("originForwardOffset", self.originForwardOffset);
        v.Member("impactParticleTransform", self.impactParticleTransform);
        v.Member("alignImpactToSurfaceNormal", self.alignImpactToSurfaceNormal);
        v.Member("surfaceOffset", self.surfaceOffset);
        v.Member("authoredBeamLength", self.authoredBeamLength);
    }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    // Back to the captured scales; the beam plays.
    void Play();
    // The beam stops emitting (live particles fade out); targeting ends.
    void Stop();
    // Aims at the point from now on; the first call captures the base scales.
    void SetTarget(engine::Vector3 point);
    void ClearTarget() { targeted = false; }
    // Refreshes the end point and the impact effect now.
    void UpdateImpact();

    bool Active() const { return active; }
    bool HasHit() const { return hasHit; }
    const engine::RaycastHit& CurrentHit() const { return currentHit; }
    engine::Vector3 Endpoint() const { return endpoint; }

private:
    void UpdateTargeted();
    void UpdateByRay();

    bool active = false;
    bool hasHit = false;
    engine::RaycastHit currentHit;
    engine::Vector3 endpoint{0.0f};
    bool targeted = false;
    engine::Vector3 targetPoint{0.0f};
    bool baseScalesCaptured = false;
    engine::Vector3 laserBaseScale{1.0f};
    engine::Vector3 impactBaseScale{1.0f};
};

}  // namespace game
