#pragma once

#include <string_view>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "frontend/draw_list.h"

namespace engine {
class Font;
struct GlyphAtlas;
}  // namespace engine

namespace frontend {

// The width in pixels of one line of text (bytes as codepoints) at a size in pixels.
float GlyphRunWidth(const engine::Font& font, std::string_view text, float size);

// Where the glyphs of text at a size come from: the font's sheet of that whole number of output pixels
// when it has one (pixelSize), else its layout atlas scaled (pixelSize 0).
struct GlyphRunSource {
    const engine::GlyphAtlas* atlas = nullptr;
    int pixelSize = 0;
};
// size in screen pixels; outputScale is the back end's output pixels per screen pixel.
GlyphRunSource GlyphRunSourceFor(engine::Font& font, float size, float outputScale);

// Adds one line's glyphs as quads from the source's atlas into the list's current state (the caller sets it
// to that atlas's texture), the pen starting on the baseline (screen pixels, y up). Each glyph's pen lands
// on a whole output pixel. The glyphs must already be in the atlas: drawing one grows the atlas and would
// move the coordinates of quads already added (a sheet holds the printable ASCII ones from its start).
void AddGlyphRun(engine::Font& font, const GlyphRunSource& source, std::string_view text, engine::Vector2 pen,
                 float size, float outputScale, engine::Color32 ink, DrawList& list);

}  // namespace frontend
