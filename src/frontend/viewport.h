#pragma once

#include "engine/platform/math.h"

namespace frontend {

// A rectangle of an output's pixels, x from the left and y from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest rectangle of the output with the screen's shape, centred (bars on the two other sides).
PixelRect Letterbox(int outputWidth, int outputHeight, engine::Vector2 screenSize);

}  // namespace frontend
