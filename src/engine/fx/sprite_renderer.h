#pragma once

#include <string>

#include "engine/fx/renderer.h"
#include "engine/platform/math.h"

namespace engine {

// A sprite drawn in the world at its object's transform (effects, pickups), tinted by its colour: a
// rectangle of its size in the object's local XY plane, centred on the object. Drawn only while enabled
// on an active object.
class SpriteRenderer final : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    // RGBA, each in [0, 1]; default opaque white.
    Vector4 color() const { return color_; }
    void SetColor(Vector4 color) { color_ = color; }
    // Enabled on an active object, with a sprite.
    bool IsDrawn() const { return isActiveAndEnabled() && !sprite_.empty(); }
    // Local width and height; default 1 × 1. Negative values count as their absolute.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = glm::abs(size); }
    // The world-space box around the drawn rectangle, after the object's position, rotation and scale.
    Bounds bounds() const override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("sprite", self.sprite_);
        v.Member("color", self.color_);
        v.Member("size", self.size_);
    }

private:
    std::string sprite_;
    Vector4 color_{1.0f};
    Vector2 size_{1.0f};
};

}  // namespace engine
