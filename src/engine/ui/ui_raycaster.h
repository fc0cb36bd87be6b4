#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/graphic.h"

namespace engine {

struct RaycastResult {
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    // Position in the draw state (later is drawn on top).
    int drawIndex = 0;
};

// Finds the graphics that take a touch at a screen point: those of the draw state (UiDrawState) that are
// raycastable and whose drawn corners hold the point. Top-most is the higher canvas sorting order first,
// then hierarchy order (children over their parent, later siblings over earlier ones, later scenes over
// earlier ones).
class UIRaycaster {
public:
    // Top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The same into a caller's list (emptied first), so a caller asking every frame reuses its storage.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The top-most graphic, or nullptr.
    static Graphic* RaycastTop(Vector2 screenPoint);
};

}  // namespace engine
