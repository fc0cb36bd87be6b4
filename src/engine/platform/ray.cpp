/*
 * Builds rays and planes from vectors of any length and finds where they meet.
 */
#include "engine/platform/ray.h"

namespace engine {

Ray::Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin) {
    const Vector3 unit = VectorMath::Normalize(rayDirection);
    if (unit != Vector3(0.0f)) direction = unit;
}

Plane::Plane(Vector3 planeNormal, Vector3 point) {
    const Vector3 unit = VectorMath::Normalize(planeNormal);
    if (unit != Vector3(0.0f)) normal = unit;
    distance = -VectorMath::Dot(normal, point);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float cosine = VectorMath::Dot(ray.direction, normal);
    if (Mathf::Approximately(cosine, 0.0f)) return std::nullopt;
    // For normal (0,1,0) through (0,5,0), distance is -5; a ray from (0,8,0) pointing down has
    // cosine -1 and gives 3.
    const float along = -(VectorMath::Dot(ray.origin, normal) + distance) / cosine;
    // The negated test also refuses NaN, and an origin lying on the plane counts as no hit.
    if (!(along > 0.0f)) return std::nullopt;
    return along;
}

}  // namespace engine
