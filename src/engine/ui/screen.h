#pragma once

#include "engine/platform/math.h"

namespace engine {

// The display's size in pixels; root canvases cover it. 1080 x 1920 at every boot until set.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    // Sizes below 1 are refused.
    static void SetResolution(int width, int height);
};

}  // namespace engine
