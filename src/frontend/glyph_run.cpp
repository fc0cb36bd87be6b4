/*
 * Measures a line of text and turns it into textured quads. Callers first pick a source, either a
 * sheet at an exact output pixel size or the scalable layout atlas, then pass it on with the same
 * size and scale. Width and pen steps sum the same advances, so measured and drawn text agree.
 */
#include "frontend/glyph_run.h"

#include <cmath>

#include "engine/text/font.h"

namespace frontend {

float GlyphRunWidth(const engine::Font& font, std::string_view text, float size) {
    float width = 0;
    // The cast keeps bytes above 127 from turning negative where char is signed.
    for (const char c : text) width += font.Advance(static_cast<unsigned char>(c), size);
    return width;
}

GlyphRunSource GlyphRunSourceFor(engine::Font& font, float size, float outputScale) {
    // Size 12 at scale 1.5 asks for a sheet of 18 pixels.
    const auto pixels = static_cast<int>(std::lround(size * outputScale));
    if (outputScale > 0 && engine::Font::HasSheet(pixels)) return {&font.atlas(pixels), pixels};
    return {&font.atlas(), 0};
}

void AddGlyphRun(engine::Font& font, const GlyphRunSource& source, std::string_view text, engine::Vector2 pen,
                 float size, float outputScale, engine::Color32 ink, DrawList& list) {
    const engine::GlyphAtlas& atlas = *source.atlas;
    if (atlas.width <= 0 || atlas.height <= 0 || !(outputScale > 0)) return;
    const engine::Vector2 atlasSize{static_cast<float>(atlas.width), static_cast<float>(atlas.height)};
    // A sheet's glyph is its own pixels: its box is whole output pixels around a pen on a whole one.
    const float boxScale = source.pixelSize > 0 ? static_cast<float>(source.pixelSize) : size * outputScale;
    for (const char c : text) {
        const auto codepoint = static_cast<unsigned char>(c);
        const engine::FontGlyph& glyph =
            source.pixelSize > 0 ? font.Glyph(codepoint, source.pixelSize) : font.Glyph(codepoint);
        if (glyph.hasInk) {
            // Pen x 10.3 at scale 1.5 is 15.45 output pixels, rounded to 15 and later divided back
            // to 10.
            const engine::Vector2 at{std::round(pen.x * outputScale), std::round(pen.y * outputScale)};
            engine::Vector2 low = glyph.boxMin * boxScale;
            engine::Vector2 high = glyph.boxMax * boxScale;
            if (source.pixelSize > 0) {
                low = {std::round(low.x), std::round(low.y)};
                high = {std::round(high.x), std::round(high.y)};
            }
            low = (at + low) / outputScale;
            high = (at + high) / outputScale;
            const engine::Vector2 uvLow = glyph.atlasMin / atlasSize;
            const engine::Vector2 uvHigh = glyph.atlasMax / atlasSize;
            // y runs up on the screen but down in the atlas, so the low y takes the high v.
            list.AddQuad({low, ink, {uvLow.x, uvHigh.y}}, {{low.x, high.y}, ink, uvLow},
                         {high, ink, {uvHigh.x, uvLow.y}}, {{high.x, low.y}, ink, uvHigh});
        }
        // The pen itself stays unrounded, so snapping errors do not add up along the line; a glyph
        // without ink still advances it.
        pen.x += font.Advance(codepoint, size);
    }
}

}  // namespace frontend
