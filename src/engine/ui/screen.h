#pragma once

#include <span>
#include <vector>

#include "engine/platform/math.h"
#include "engine/ui/rect.h"

namespace engine {

// The display's size in pixels; root canvases cover it. 1080 x 1920 at every boot until set. The host
// also tells the safe area (the part clear of notches and rounded corners) and the display cutouts, in
// pixels with y from the bottom; until it does, the safe area is the whole screen and there are no cutouts.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    // Sizes below 1 are refused.
    static void SetResolution(int width, int height);

    static Rect safeArea();
    // A rectangle with a negative or non-finite field is refused.
    static void SetSafeArea(Rect area);
    static std::span<const Rect> cutouts();
    // Refused whole when any rectangle would be refused as a safe area.
    static void SetCutouts(std::vector<Rect> cutouts);
};

}  // namespace engine
