#pragma once

#include <memory>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Material;
class RectTransform;
class UiDrawWriter;

// Something drawn on a canvas over its object's RectTransform. With raycastTarget it takes touches
// inside its rectangle.
class Graphic : public Behaviour {
public:
    // RGBA, each in [0, 1]; default opaque white.
    Vector4 color() const { return color_; }
    void SetColor(Vector4 color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // What it is drawn with; nullptr for the front end's default (a label: its font's material).
    virtual const Material* material() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

    // The RectTransform of this object, or nullptr (then it is never drawn nor hit).
    RectTransform* rectTransform() const;
    // Colour alpha times the alphas of the canvas groups above it.
    float EffectiveAlpha() const;

    // Adds what this kind of graphic draws to its item of the draw state; called while it is captured.
    virtual void WriteDrawing(UiDrawWriter& /*writer*/) const {}

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Vector4 color_{1.0f};
    bool raycastTarget_ = true;
    std::shared_ptr<const Material> material_;
};

}  // namespace engine
