#include "engine/fx/trail_renderer.h"

namespace engine {

void TrailRenderer::AddPosition(Vector3 position) {
    if (emitting) positions_.push_back(position);
}

}  // namespace engine
