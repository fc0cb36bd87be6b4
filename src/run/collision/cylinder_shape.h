#pragma once

#include "engine/platform/math.h"

namespace game {

// An upright cylinder in world space, as read from a collider at one moment.
struct CylinderShape {
    engine::Vector3 center{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool ignoreHeight = false;

    // Touching counts, on the ground and in height; when either ignores height only the ground circles
    // count. A centre that is not a number overlaps nothing.
    static bool Overlap(const CylinderShape& a, const CylinderShape& b) {
        const float dx = a.center.x - b.center.x;
        const float dz = a.center.z - b.center.z;
        const float reach = a.radius + b.radius;
        if (!(dx * dx + dz * dz <= reach * reach)) return false;
        if (a.ignoreHeight || b.ignoreHeight) return true;
        const float dy = a.center.y - b.center.y;
        return (dy < 0.0f ? -dy : dy) <= (a.height + b.height) * 0.5f;
    }
};

}  // namespace game
