#pragma once

#include "engine/platform/math.h"

namespace engine {

class Camera;
class RectTransform;

// Screen-point tests against rectangles, for the camera their canvas renders through: nullptr for an
// overlay canvas, whose layout space is the screen itself.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Whether screenPoint lies in the drawn rectangle. A camera whose view has no area holds nothing.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);

    // The screen point of the rectangle's pivot: where UI code places and reads a rectangle as a whole.
    static Vector2 PivotScreenPosition(const RectTransform& rect);
    // Moves the pivot to screenPoint by changing anchoredPosition (size and anchors stay). Nothing when
    // the parent's rectangle is flattened to a line or a point.
    static void SetPivotScreenPosition(RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine
