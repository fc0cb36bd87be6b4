/*
 * Intersects a world ray with a turned and scaled box by carrying the ray into the box's local
 * frame, narrowing an entry and an exit distance axis by axis, and turning the entered face back
 * into a world normal. The hit is written only on success, so a miss leaves the caller's earlier
 * result intact.
 */
#include "engine/physics/box_collider.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/transform.h"

namespace engine {

// A slab test in the box's local space; the distances stay those of the world ray.
bool BoxCollider::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const Vector3 localOrigin = Vector3(toLocal * glm::vec4(origin, 1.0f)) - center;
    // The zero w drops the translation. The result is not normalized, so a parameter t along the
    // local ray is the same t along the world ray even when the object is scaled.
    const Vector3 localDirection = Vector3(toLocal * glm::vec4(direction, 0.0f));
    const Vector3 half = glm::abs(size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = localOrigin[axis];
        const float d = localDirection[axis];
        // Nearly parallel to this pair of faces: dividing by d would be meaningless, so the axis
        // can only reject an origin outside the slab.
        if (std::fabs(d) < 1e-8f) {
            if (o < -half[axis] || o > half[axis]) return false;
            continue;
        }
        // With half 0.5, o = -3 and d = 1 this gives near 2.5, far 3.5 and a normal towards the
        // negative side. With o = 3 and d = -1 the two come out as 3.5 and 2.5, so they are
        // swapped and the sign flips.
        float near = (-half[axis] - o) / d;
        float far = (half[axis] - o) / d;
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // A ray starting inside the box meets it where it starts.
    if (exit < 0.0f || enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    Vector3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale, where
    // the plain matrix would tilt it.
    hit.normal = glm::normalize(Vector3(glm::inverseTranspose(glm::mat3(toWorld)) * localNormal));
    hit.collider = this;
    return true;
}

}  // namespace engine
