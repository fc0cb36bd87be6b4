/*
 * Turns a camera's settings and its transform's pose into recorded render requests and screen
 * mappings. ScreenPointToRay and ScreenToCanvasSpace both take their area from pixelRect, which
 * follows the current screen size until SetPixelRect stores a rectangle. The main camera is shared
 * through one static Ref.
 */
#include "engine/scene/camera.h"

#include <cmath>

#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

Ref<Camera>& MainCamera() {
    static Ref<Camera> camera;
    return camera;
}

}  // namespace

Camera* Camera::main() {
    return MainCamera().Get();
}

void Camera::SetMain(Camera* camera) {
    MainCamera() = Ref<Camera>(camera);
}

void Camera::SetCullingToLayer(std::string_view layerName) {
    const int layer = Layers::NameToLayer(layerName);
    cullingMask = layer == Layers::kMissing ? 0 : (1 << layer);
}

void Camera::Render() {
    const Transform* node = transform();
    // The pose is copied now, but the target is a raw pointer that does not keep the texture
    // alive.
    renderRequests_.push_back({node->position(), node->rotation(), orthographic, orthographicSize,
                               nearClipPlane, farClipPlane, viewportRect, cullingMask, targetTexture.get()});
}

void Camera::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) return;
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::pixelRect() const {
    if (pixelRect_) return *pixelRect_;
    const Vector2 screen = Screen::size();
    return {0, 0, screen.x, screen.y};
}

void Camera::SetPixelRect(Rect rect) {
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                        std::isfinite(rect.height);
    if (finite && rect.width > 0 && rect.height > 0) pixelRect_ = rect;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Rect view = pixelRect();
    const Transform* node = transform();
    const Quaternion rotation = node->rotation();
    // -1 to 1 across the pixel rectangle.
    const Vector2 ndc = (screenPoint - view.min()) / view.size() * 2.0f - Vector2(1.0f);
    const float aspect = view.width / view.height;
    if (orthographic) {
        // In a 1920x1080 view with size 5, the point (1440, 540) has ndc (0.5, 0) and its ray
        // starts about 4.44 units to the right.
        const Vector3 offset{ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, 0.0f};
        return {node->position() + rotation * offset, rotation * VectorMath::Forward};
    }
    // Half the view's height at depth 1: about 0.577 for 60 degrees.
    const float tanHalfHeight = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {node->position(),
            rotation * Vector3{ndc.x * tanHalfHeight * aspect, ndc.y * tanHalfHeight, 1.0f}};
}

std::optional<Vector2> Camera::ScreenToCanvasSpace(Vector2 screenPoint) const {
    const Rect view = pixelRect();
    if (view.width <= 0 || view.height <= 0) return std::nullopt;
    // With a 1920x1080 screen and a view on its right half, (1440, 540) is the view's centre and
    // maps to (960, 540).
    return (screenPoint - view.min()) / view.size() * Screen::size();
}

}  // namespace engine
