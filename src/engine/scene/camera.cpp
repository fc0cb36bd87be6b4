#include "engine/scene/camera.h"

#include <cmath>

#include "engine/platform/math.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) return;
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

}  // namespace engine
