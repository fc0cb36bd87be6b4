#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0) scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const {
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        if (up->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

}  // namespace engine
