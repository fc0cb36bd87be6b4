#pragma once

#include <span>

#include "engine/platform/math.h"

namespace engine {
struct UiDrawItem;
}

namespace frontend {

// Outlines are drawn at most this many output pixels wide: a wider one costs many stamps a glyph.
inline constexpr int kMaxOutlinePixels = 4;

// How many whole output pixels wide a label's outline is drawn (0: none, or thinner than half a pixel):
// its width in the label's rectangle units carried to the screen through the item's corners, then to the
// output by outputPerScreen (output pixels per screen pixel); at most kMaxOutlinePixels.
int OutlinePixels(const engine::UiDrawItem& item, float outputPerScreen);

// Where the glyphs are stamped in the outline colour, under the face, for an outline that many output
// pixels wide: every whole-pixel offset of a disc of that radius but its centre, so thin strokes and dots
// get a closed outline too. Empty for 0 or less; the widest table for more than kMaxOutlinePixels.
std::span<const engine::Vector2> OutlineOffsets(int pixels);

}  // namespace frontend
