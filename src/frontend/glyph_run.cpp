#include "frontend/glyph_run.h"

#include <cmath>

#include "engine/text/font.h"

namespace frontend {

float GlyphRunWidth(const engine::Font& font, std::string_view text, float size) {
    float width = 0;
    for (const char c : text) width += font.Advance(static_cast<unsigned char>(c), size);
    return width;
}

void AddGlyphRun(engine::Font& font, std::string_view text, engine::Vector2 pen, float size,
                 engine::Color32 ink, DrawList& list) {
    const engine::GlyphAtlas& atlas = font.atlas();
    if (atlas.width <= 0 || atlas.height <= 0) return;
    const engine::Vector2 atlasSize{static_cast<float>(atlas.width), static_cast<float>(atlas.height)};
    // On whole pixels, the strokes land on the same pixels in every renderer.
    pen = {std::round(pen.x), std::round(pen.y)};
    for (const char c : text) {
        const auto codepoint = static_cast<unsigned char>(c);
        const engine::FontGlyph& glyph = font.Glyph(codepoint);
        if (glyph.hasInk) {
            const engine::Vector2 low = pen + glyph.boxMin * size;
            const engine::Vector2 high = pen + glyph.boxMax * size;
            const engine::Vector2 uvLow = glyph.atlasMin / atlasSize;
            const engine::Vector2 uvHigh = glyph.atlasMax / atlasSize;
            list.AddQuad({low, ink, {uvLow.x, uvHigh.y}}, {{low.x, high.y}, ink, uvLow},
                         {high, ink, {uvHigh.x, uvLow.y}}, {{high.x, low.y}, ink, uvHigh});
        }
        pen.x += font.Advance(codepoint, size);
    }
}

}  // namespace frontend
