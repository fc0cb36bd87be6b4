#pragma once

#include <algorithm>
#include <limits>

#include "engine/platform/math.h"

namespace game {

// Squared distance in the plane from point to the segment a–b; a segment of no length is its start.
inline float DistancePointToSegmentSquared(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b) {
    const float alongX = b.x - a.x;
    const float alongY = b.y - a.y;
    const float fromAX = point.x - a.x;
    const float fromAY = point.y - a.y;
    const float lengthSquared = alongX * alongX + alongY * alongY;
    if (lengthSquared <= std::numeric_limits<float>::denorm_min()) return fromAX * fromAX + fromAY * fromAY;
    const float t = std::clamp((fromAX * alongX + fromAY * alongY) / lengthSquared, 0.0f, 1.0f);
    const float offsetX = point.x - (a.x + t * alongX);
    const float offsetY = point.y - (a.y + t * alongY);
    return offsetX * offsetX + offsetY * offsetY;
}

// The ground-plane circles touch or overlap; never when a centre is not a number.
inline bool GroundCirclesOverlap(float ax, float az, float aRadius, float bx, float bz, float bRadius) {
    const float dx = ax - bx;
    const float dz = az - bz;
    const float reach = aRadius + bRadius;
    return dx * dx + dz * dz <= reach * reach;
}

// What a collider's world cylinder follows from, when its object has no parent: equal inputs give the
// same cylinder. Read with a parent, the inputs are not rooted and equal nothing.
struct CylinderShapeInputs {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{0.0f};
    engine::Vector3 centerOffset{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool ignoreHeight = false;
    bool rooted = false;

    friend bool operator==(const CylinderShapeInputs& a, const CylinderShapeInputs& b) {
        return a.rooted && b.rooted && a.position == b.position && a.rotation == b.rotation &&
               a.scale == b.scale && a.centerOffset == b.centerOffset && a.radius == b.radius &&
               a.height == b.height && a.ignoreHeight == b.ignoreHeight;
    }
};

// An upright cylinder in world space, as read from a collider at one moment.
struct CylinderShape {
    engine::Vector3 center{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool ignoreHeight = false;

    // Touching counts, on the ground and in height; when either ignores height only the ground circles
    // count. A centre that is not a number overlaps nothing.
    static bool Overlap(const CylinderShape& a, const CylinderShape& b) {
        if (!GroundCirclesOverlap(a.center.x, a.center.z, a.radius, b.center.x, b.center.z, b.radius))
            return false;
        if (a.ignoreHeight || b.ignoreHeight) return true;
        const float dy = a.center.y - b.center.y;
        return (dy < 0.0f ? -dy : dy) <= (a.height + b.height) * 0.5f;
    }

    // The mover's cylinder (its centre unused) swept from `from` to `to` against the other where it
    // stands; touching counts.
    static bool SweptOverlap(const CylinderShape& mover, engine::Vector3 from, engine::Vector3 to,
                             const CylinderShape& other) {
        const engine::Vector3 center = other.center;
        if (!mover.ignoreHeight && !other.ignoreHeight) {
            const float moverHalf = mover.height * 0.5f;
            const float otherHalf = other.height * 0.5f;
            if (std::max(from.y, to.y) + moverHalf < center.y - otherHalf) return false;
            if (std::min(from.y, to.y) - moverHalf > center.y + otherHalf) return false;
        }
        const float reach = mover.radius + other.radius;
        return DistancePointToSegmentSquared({center.x, center.z}, {from.x, from.z}, {to.x, to.z}) <=
               reach * reach;
    }
};

}  // namespace game
