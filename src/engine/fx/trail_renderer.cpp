/*
 * Records a trail's points and bounds them directly, since they are already in world space.
 */
#include "engine/fx/trail_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::AddPosition(Vector3 position) {
    if (emitting) positions_.push_back(position);
}

Bounds TrailRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3(0.0f));
    Bounds box(positions_.front(), Vector3(0.0f));
    for (const Vector3& point : positions_) box.Encapsulate(point);
    // Extents are half sizes: a width of 2 pushes each face out by 1.
    box.extents += Vector3(std::abs(widthMultiplier) * 0.5f);
    return box;
}

}  // namespace engine
