#pragma once

namespace engine {

class RectTransform;

// The sizes an object's layout sources ask for along an axis (0 horizontal, 1 vertical). Sources are its
// enabled layout elements, layout groups and labels; the highest priority with a set value wins, and among
// equal priorities the largest value. Read after the input passes of that axis.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
