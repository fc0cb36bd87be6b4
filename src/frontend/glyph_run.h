#pragma once

#include <string_view>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "frontend/draw_list.h"

namespace engine {
class Font;
}

namespace frontend {

// The width in pixels of one line of text (bytes as codepoints) at a size in pixels.
float GlyphRunWidth(const engine::Font& font, std::string_view text, float size);

// Adds one line's glyphs as quads from the font's atlas into the list's current state (the caller sets it
// to the atlas's texture), the pen starting on the baseline (screen pixels, y up; rounded to whole pixels).
// The glyphs must already be in the atlas: drawing one grows the atlas and would move the coordinates of
// quads already added.
void AddGlyphRun(engine::Font& font, std::string_view text, engine::Vector2 pen, float size,
                 engine::Color32 ink, DrawList& list);

}  // namespace frontend
