/*
 * Turns what a subclass builds into a triangle list through one helper kept between rebuilds,
 * which is why it is cleared first.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect MeshGraphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->rect() : Rect{};
}

void MeshGraphic::PopulateMesh(std::vector<UiVertex>& triangles) const {
    helper_.Clear();
    OnPopulateMesh(helper_);
    helper_.FillTriangles(triangles);
}

}  // namespace engine
