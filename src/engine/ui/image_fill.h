#pragma once

namespace engine {

// How an image spreads its sprite over its rectangle.
enum class ImageType {
    // Stretched whole.
    Simple,
    // Nine-sliced: the borders keep their size, the middle stretches.
    Sliced,
    // Shows a part (fillAmount) of the sprite, uncovered as fillMethod says.
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
// corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 the edge 0 bottom,
// 1 left, 2 top, 3 right.
constexpr int kFillOriginCount = 4;

}  // namespace engine
