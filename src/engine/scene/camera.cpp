#include "engine/scene/camera.h"

#include <cmath>

#include "engine/ui/screen.h"

namespace engine {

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

std::optional<Vector2> Camera::ScreenToCanvasSpace(Vector2 screenPoint) const {
    const Rect view = pixelRect();
    if (view.width <= 0 || view.height <= 0) return std::nullopt;
    return (screenPoint - view.min()) / view.size() * Screen::size();
}

}  // namespace engine
