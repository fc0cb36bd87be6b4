#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* up = transform()->parent(); up != nullptr; up = up->parent()) {
        if (up->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

}  // namespace engine
