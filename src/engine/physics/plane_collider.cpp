/*
 * Meets a ray with the infinite plane through the object first, then checks in local space whether
 * the point lies on the rectangle. The hit is filled in only after both tests pass.
 */
#include "engine/physics/plane_collider.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

bool PlaneCollider::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance,
                                 RaycastHit& hit) const {
    const Transform* node = transform();
    const Vector3 normal = glm::normalize(node->rotation() * VectorMath::Up);
    const float facing = glm::dot(direction, normal);
    if (std::fabs(facing) < 1e-8f) return false;
    // From 3 above the plane looking straight down, the dot product is -3 and facing is -1, giving
    // 3; a plane behind the ray gives a negative distance.
    const float distance = glm::dot(node->position() - origin, normal) / facing;
    if (distance < 0.0f || distance > maxDistance) return false;
    const Vector3 point = origin + direction * distance;
    // Testing in local space lets the object's rotation and scale apply to the extents without
    // computing world corners.
    const Vector3 local = node->InverseTransformPoint(point);
    if (std::fabs(local.x) > std::fabs(width) * 0.5f || std::fabs(local.z) > std::fabs(length) * 0.5f)
        return false;
    hit.distance = distance;
    hit.point = point;
    // Flipped when the ray comes from below, so the normal points against the ray.
    hit.normal = facing < 0.0f ? normal : -normal;
    hit.collider = this;
    return true;
}

}  // namespace engine
