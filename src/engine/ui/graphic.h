#pragma once

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RectTransform;

// Something drawn on a canvas over its object's RectTransform. With raycastTarget it takes touches
// inside its rectangle.
class Graphic : public Behaviour {
public:
    // RGBA, each in [0, 1]; default opaque white.
    Vector4 color() const { return color_; }
    void SetColor(Vector4 color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The RectTransform of this object, or nullptr (then it is never hit).
    RectTransform* rectTransform() const;
    // Colour alpha times the alphas of the canvas groups above it.
    float EffectiveAlpha() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Vector4 color_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
