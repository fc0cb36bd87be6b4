/*
 * Turns world points into screen pixels for a perspective camera in two steps: ToView moves a
 * point into the camera's frame, and ViewToScreen divides by depth and maps the result onto the
 * pixel rectangle. WorldToScreen and ProjectPolygon go through both and keep depths under
 * kNearPlane away from the division. The pose and lens are taken at construction, so a camera that
 * moves needs a new projection.
 */
#include "frontend/camera_projection.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/transform.h"

namespace frontend {

CameraProjection::CameraProjection(engine::Vector3 position, engine::Quaternion rotation,
                                   float fieldOfViewDegrees, engine::Rect pixelRect)
    : position_(position),
      inverseRotation_(glm::mat3_cast(glm::inverse(rotation))),
      tanHalfHeight_(std::tan(fieldOfViewDegrees * engine::Mathf::Deg2Rad * 0.5f)),
      aspect_(pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0f),
      pixelRect_(pixelRect) {}

CameraProjection CameraProjection::Of(const engine::Camera& camera) {
    const engine::Transform* transform = camera.transform();
    return {transform->position(), transform->rotation(), camera.fieldOfView(), camera.pixelRect()};
}

engine::Vector3 CameraProjection::ToView(engine::Vector3 world) const {
    return inverseRotation_ * (world - position_);
}

engine::Vector2 CameraProjection::ViewToScreen(engine::Vector3 view) const {
    // At 90 degrees tanHalfHeight_ is 1, so a view point with y 5 and z 10 gives ndcY 0.5, three
    // quarters of the way up the rectangle.
    const float ndcY = view.y / (view.z * tanHalfHeight_);
    const float ndcX = view.x / (view.z * tanHalfHeight_ * aspect_);
    return {pixelRect_.x + (ndcX + 1.0f) * 0.5f * pixelRect_.width,
            pixelRect_.y + (ndcY + 1.0f) * 0.5f * pixelRect_.height};
}

std::optional<engine::Vector2> CameraProjection::WorldToScreen(engine::Vector3 world) const {
    const engine::Vector3 view = ToView(world);
    if (view.z < kNearPlane) return std::nullopt;
    return ViewToScreen(view);
}

size_t CameraProjection::ProjectPolygon(std::span<const engine::Vector3> world, Polygon& screen) const {
    // The cut can add a point, so 23 go in at most and 24 still fit in screen.
    if (world.size() < 3 || world.size() >= kMaxPolygon) return 0;
    // One pass of Sutherland-Hodgman against the near plane: a convex polygon gains at most one point.
    size_t count = 0;
    engine::Vector3 previous = ToView(world.back());
    for (const engine::Vector3& point : world) {
        const engine::Vector3 current = ToView(point);
        const bool previousIn = previous.z >= kNearPlane;
        const bool currentIn = current.z >= kNearPlane;
        if (previousIn != currentIn) {
            // The two depths lie on different sides of the plane, so the divisor is never zero.
            const float t = (kNearPlane - previous.z) / (current.z - previous.z);
            engine::Vector3 crossing = previous + (current - previous) * t;
            crossing.z = kNearPlane;
            screen[count++] = ViewToScreen(crossing);
        }
        if (currentIn) screen[count++] = ViewToScreen(current);
        previous = current;
    }
    return count >= 3 ? count : 0;
}

}  // namespace frontend
