#pragma once

#include "engine/fx/color32.h"
#include "frontend/pixel_image.h"
#include "frontend/viewport.h"

namespace frontend {

// RGBA pixels in memory to draw on, rows pitch bytes apart.
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// A window of a picture copied unscaled to (toX, toY) of the target (output pixels, y from the top),
// mirrored across or up and down on request, each texel times the tint.
struct BlendedCopy {
    PixelRect from;
    int toX = 0;
    int toY = 0;
    bool mirrorX = false;
    bool mirrorY = false;
    engine::Color32 tint;
};

// Blends the copy over the target by its alpha (as SDL_BLENDMODE_BLEND) within the clip. A window outside
// the source draws nothing.
void BlendCopy(const PixelImage& source, const BlendedCopy& copy, PixelRect clip, const PixelTarget& target);

}  // namespace frontend
