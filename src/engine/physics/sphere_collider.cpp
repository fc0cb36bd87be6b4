/*
 * Places a sphere in the world, answers nearest-point queries against it and passes trigger
 * entries on to a callback.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const {
    // The offset is rotated but not scaled, in keeping with the unscaled radius.
    return transform()->position() + transform()->rotation() * center;
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 middle = WorldCenter();
    const Vector3 offset = point - middle;
    const float distance = glm::length(offset);
    const float reach = std::max(radius, 0.0f);
    // This also catches a distance of zero, so the division below is never by zero. With reach 2
    // and a point 5 away, the offset is scaled by 2/5.
    if (distance <= reach) return point;
    return middle + offset * (reach / distance);
}

void SphereCollider::NotifyTriggerEnter(SphereCollider* other) {
    if (!isTrigger || !isActiveAndEnabled() || !onTriggerEnter) return;
    onTriggerEnter(other);
}

}  // namespace engine
