#pragma once

#include <string>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A sprite drawn in the world at its object's transform (effects, pickups), tinted by its colour.
// Drawn only while enabled on an active object.
class SpriteRenderer final : public Behaviour {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    // RGBA, each in [0, 1]; default opaque white.
    Vector4 color() const { return color_; }
    void SetColor(Vector4 color) { color_ = color; }
    // Enabled on an active object, with a sprite.
    bool IsDrawn() const { return isActiveAndEnabled() && !sprite_.empty(); }

private:
    std::string sprite_;
    Vector4 color_{1.0f};
};

}  // namespace engine
