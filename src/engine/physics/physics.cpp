/*
 * Finds the nearest hit by asking the listed static colliders in turn, after cheap filters for
 * activity, trigger and layer, and shrinking the allowed distance to the best hit so far.
 */
#include "engine/physics/physics.h"

#include "engine/scene/game_object.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN, which a plain "less than" test would let
    // through.
    if (layerMask == 0 || !(maxDistance >= 0.0f) || !(length > 1e-8f)) return false;
    const Vector3 unit = direction / length;
    bool found = false;
    RaycastHit candidate;
    for (const StaticCollider* collider : StaticCollider::Enabled()) {
        if (!collider->isActiveAndEnabled()) continue;
        if (collider->isTrigger && triggers == QueryTriggerInteraction::Ignore) continue;
        if ((layerMask & LayerBit(collider->gameObject()->layer())) == 0) continue;
        // After a hit at 8, later colliders are asked only within 8, so whatever they report can
        // replace it without another comparison.
        if (!collider->IntersectRay(origin, unit, found ? hit.distance : maxDistance, candidate)) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

}  // namespace engine
