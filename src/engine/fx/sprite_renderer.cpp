/*
 * Computes a sprite's world box from its size and transform alone, without using localBounds.
 */
#include "engine/fx/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform* node = transform();
    // A size of 2 × 1 puts the corners at ±1 and ±0.5.
    const Vector2 half = size_ * 0.5f;
    Bounds box(node->TransformPoint({-half.x, -half.y, 0.0f}), Vector3(0.0f));
    for (const Vector2 corner : {Vector2(half.x, -half.y), Vector2(-half.x, half.y), Vector2(half.x, half.y)})
        box.Encapsulate(node->TransformPoint({corner.x, corner.y, 0.0f}));
    return box;
}

}  // namespace engine
