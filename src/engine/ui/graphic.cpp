/*
 * Caches a graphic's triangles and final material between draws. PrepareDrawing compares size,
 * pivot and colour with what the mesh was built from, rebuilds it through PopulateMesh and the
 * mesh modifiers when something differs, and then works out the material. The drawing side reads
 * mesh and materialForRendering afterwards, so PrepareDrawing has to run first.
 */
#include "engine/ui/graphic.h"

#include "engine/fx/material.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::SetMaterial(std::shared_ptr<const Material> material) {
    material_ = std::move(material);
    verticesDirty_ = true;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

float Graphic::EffectiveAlpha() const {
    return color_.a * CanvasGroup::EffectiveAlpha(*gameObject());
}

void Graphic::PrepareDrawing(const UiModifiers& modifiers, const Rect& area) {
    const RectTransform* rect = rectTransform();
    const Vector2 size = rect != nullptr ? area.size() : Vector2{0.0f};
    const Vector2 pivot = rect != nullptr ? rect->pivot() : Vector2{0.0f};
    // Tested before meshSize_ is overwritten below. That field starts at -1, so the first call
    // counts as a size change even for an empty rectangle.
    if (size != meshSize_) {
        for (UiMeshModifier* modifier : modifiers.mesh) modifier->OnRectTransformDimensionsChange();
    }
    if (verticesDirty_ || size != meshSize_ || pivot != meshPivot_ || color_ != meshColor_) {
        verticesDirty_ = false;
        meshSize_ = size;
        meshPivot_ = pivot;
        meshColor_ = color_;
        // PopulateMesh appends, so the old triangles have to go first.
        mesh_.clear();
        PopulateMesh(mesh_);
        for (UiMeshModifier* modifier : modifiers.mesh) modifier->ModifyMesh(mesh_);
    }
    const Material* drawn = material();
    // The modifiers form a chain, each receiving the material the one before it returned.
    for (UiMaterialModifier* modifier : modifiers.material) drawn = modifier->GetModifiedMaterial(drawn);
    modifiedMaterial_ = drawn;
}

const Material* Graphic::materialForRendering() const {
    return IsAlive(modifiedMaterial_) ? modifiedMaterial_ : nullptr;
}

void Graphic::PopulateMesh(std::vector<UiVertex>& triangles) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const Rect area = rect->rect();
    const Color32 color = Color32::From(color_);
    // Maps 0..1 across the rectangle: with x = -50 and width 100, u = 0 gives -50 and u = 1 gives
    // 50.
    const auto corner = [&](float u, float v) {
        return UiVertex{
            {area.x + area.width * u, area.y + area.height * v, 0.0f}, color, {u, v}, Vector4{0.0f}};
    };
    const UiVertex bottomLeft = corner(0, 0);
    const UiVertex topLeft = corner(0, 1);
    const UiVertex topRight = corner(1, 1);
    const UiVertex bottomRight = corner(1, 0);
    // Both triangles share the bottom-left to top-right diagonal and wind the same way, clockwise
    // with y up.
    triangles.insert(triangles.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

}  // namespace engine
