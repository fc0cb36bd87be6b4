#pragma once

#include <vector>

#include "engine/platform/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace engine {

// How an image draws its rectangle as a panel: rounded corners, a border along the inside of its edge and
// a soft shadow beneath it. All lengths are in the rectangle's units; a colour's alpha of 0 draws none of
// that part. The default is the plain rectangle.
struct PanelShape {
    float cornerRadius = 0;
    float borderWidth = 0;
    Vector4 borderColor{0.0f};
    // Where the shadow lies against the panel, and how far its edge fades out.
    Vector2 shadowOffset{0.0f};
    float shadowSoftness = 0;
    Vector4 shadowColor{0.0f};

    bool IsPlain() const {
        return !(cornerRadius > 0) && !(borderWidth > 0 && borderColor.w > 0) && !(shadowColor.w > 0);
    }

    friend bool operator==(const PanelShape&, const PanelShape&) = default;
};

// The panel's triangles over the area (three vertices a triangle, uv0 from (0, 0) at the area's
// bottom-left to (1, 1)): the shadow, the border and the fill in that order. The border and the shadow
// take the fill's alpha as well, so a fading panel fades whole. Nothing for an area without a size.
void AppendPanelTriangles(const PanelShape& shape, Rect area, Vector4 fill, std::vector<UiVertex>& triangles);

}  // namespace engine
