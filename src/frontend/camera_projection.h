#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/platform/math.h"
#include "engine/ui/rect.h"

namespace engine {
class Camera;
}

namespace frontend {

// A perspective camera's view of the world: its pose, its vertical field of view and the part of the
// screen it draws into (pixels, y up). View space is x right, y up, z along the camera's facing.
class CameraProjection {
public:
    static constexpr float kNearPlane = 0.3f;
    // Room for a polygon of the arena's shapes after the near plane has cut it.
    static constexpr size_t kMaxPolygon = 24;
    using Polygon = std::array<engine::Vector2, kMaxPolygon>;

    CameraProjection(engine::Vector3 position, engine::Quaternion rotation, float fieldOfViewDegrees,
                     engine::Rect pixelRect);
    // The camera as its transform and settings stand now.
    static CameraProjection Of(const engine::Camera& camera);

    engine::Vector3 ToView(engine::Vector3 world) const;
    // Where a view point at or beyond the near plane shows on screen.
    engine::Vector2 ViewToScreen(engine::Vector3 view) const;
    // None behind the near plane.
    std::optional<engine::Vector2> WorldToScreen(engine::Vector3 world) const;
    // The convex polygon (world points, at most kMaxPolygon - 1) as it shows: the part beyond the near
    // plane, projected. Returns how many points it wrote into screen (0 when all of it is behind).
    size_t ProjectPolygon(std::span<const engine::Vector3> world, Polygon& screen) const;

    const engine::Rect& pixelRect() const { return pixelRect_; }

private:
    engine::Vector3 position_;
    // The inverse of the camera's rotation as a matrix: half the work of the quaternion per point.
    glm::mat3 inverseRotation_;
    float tanHalfHeight_;
    float aspect_;
    engine::Rect pixelRect_;
};

}  // namespace frontend
