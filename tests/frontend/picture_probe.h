#pragma once

#include <functional>
#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "frontend/draw_list.h"
#include "frontend/pixel_image.h"
#include "frontend/texture_store.h"
#include "frontend/viewport.h"

namespace frontend::testing {

// A connected patch (4-neighbours) of pixels of one colour.
struct Blob {
    int pixels = 0;
    // Its centre of mass and bounding box, in picture pixels (y from the top).
    engine::Vector2 center{0.0f};
    PixelRect bounds;
};

// Channels within tolerance of the colour's (alpha ignored).
bool Near(engine::Color32 a, engine::Color32 b, int tolerance);
std::vector<Blob> FindBlobs(const PixelImage& picture, engine::Color32 color, int tolerance = 8);
// The pixels of the area (picture pixels) that satisfy the test.
int CountPixels(const PixelImage& picture, PixelRect area, const std::function<bool(engine::Color32)>& test);
// Where a point of the engine's screen (y up) shows in a picture of that size the screen fills letterboxed.
engine::Vector2 ToPicture(engine::Vector2 screenPoint, engine::Vector2 screenSize, int width, int height);

// The picture made smaller by a whole factor, each pixel the mean of a factor x factor block (alpha kept
// opaque); edges that rasterisers place a pixel apart blur into the same shade.
PixelImage Shrink(const PixelImage& picture, int factor);
// The pixels whose channels differ by more than the tolerance (alpha ignored); every pixel when the sizes
// differ.
int CountDifferentPixels(const PixelImage& a, const PixelImage& b, int tolerance);

// The list drawn by the software renderer into a picture of that size over black.
PixelImage Draw(const DrawList& list, const TextureStore& textures, int width, int height);

}  // namespace frontend::testing
