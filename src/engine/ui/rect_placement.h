#pragma once

#include <array>
#include <glm/mat2x2.hpp>

#include "engine/platform/math.h"
#include "engine/ui/rect.h"

namespace engine {

// The four corners of a drawn rectangle in screen pixels: bottom-left, top-left, top-right, bottom-right
// of its own space (after rotation or a mirroring scale they need not be so on screen).
using ScreenCorners = std::array<Vector2, 4>;

// Where a rectangle lies on screen: its own space (origin at the pivot) mapped by
// screen = origin + linear * local, where linear carries the scales and z-rotations of the transforms.
struct RectPlacement {
    Vector2 origin{0.0f};
    glm::mat2 linear{1.0f};
    Rect local;

    // The whole screen, unscaled: what a rectangle without a RectTransform parent is laid out in.
    static RectPlacement Screen();

    Vector2 ToScreen(Vector2 localPoint) const { return origin + linear * localPoint; }
    Vector2 Center() const { return ToScreen(local.center()); }
    ScreenCorners Corners() const;
};

// The smallest axis-aligned rectangle holding the corners.
Rect CornersBounds(const ScreenCorners& corners);
// Whether point lies in the quadrilateral. An axis-aligned one keeps the rule of Rect::Contains
// (minimum edges in, maximum edges out); a turned one includes its edges. A degenerate one holds nothing.
bool CornersContain(const ScreenCorners& corners, Vector2 point);

}  // namespace engine
