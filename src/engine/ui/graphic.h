#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh_modifier.h"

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
    // Whether masks above it clip it.
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }
    // What it is drawn with; nullptr for the front end's default (a label: its font's material).
    virtual const Material* material() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<const Material> material);
    // The material set with SetMaterial (nullptr: none), so an effect can put it back later.
    const std::shared_ptr<const Material>& assignedMaterial() const { return material_; }

    // The RectTransform of this object, or nullptr (then it is never drawn nor hit).
    RectTransform* rectTransform() const;
    // Colour alpha times the alphas of the canvas groups above it.
    float EffectiveAlpha() const;

    // The mesh is rebuilt (and the mesh modifiers run again) before it is next drawn.
    void SetVerticesDirty() { verticesDirty_ = true; }
    // Brings the mesh and the material up to date with the modifiers on this object: the dimensions-changed
    // hook when the rectangle's size changed, the mesh and its modifiers when dirty, then the material
    // modifiers (at every call). The draw state calls it for every drawn graphic before it reads the graphic,
    // with the graphic's local rectangle as it just placed it (saving a walk up the parents per graphic).
    virtual void PrepareDrawing(const UiModifiers& modifiers, const Rect& area);
    // The triangle list after the mesh modifiers, as of the last PrepareDrawing.
    std::span<const UiVertex> mesh() const { return mesh_; }
    // The material after the material modifiers, as of the last PrepareDrawing; a destroyed one reads as
    // nullptr.
    const Material* materialForRendering() const;

    // Adds what this kind of graphic draws to its item of the draw state; called while it is captured.
    virtual void WriteDrawing(UiDrawWriter& /*writer*/) const {}

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // The mesh before the modifiers: by default the rectangle as two triangles in the graphic's colour,
    // uv0 from (0, 0) at the bottom-left to (1, 1).
    virtual void PopulateMesh(std::vector<UiVertex>& triangles) const;

private:
    Vector4 color_{1.0f};
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<const Material> material_;
    // What the mesh was built from, to tell when it must be built again.
    bool verticesDirty_ = true;
    Vector2 meshSize_{-1.0f};
    Vector2 meshPivot_{-1.0f};
    Vector4 meshColor_{-1.0f};
    std::vector<UiVertex> mesh_;
    const Material* modifiedMaterial_ = nullptr;
};

}  // namespace engine
