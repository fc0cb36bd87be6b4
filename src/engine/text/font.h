#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/fx/material.h"
#include "engine/platform/math.h"

namespace engine {

// Sizes of a line of text at one font size, in pixels; y grows upwards from the baseline.
struct FontLineMetrics {
    float ascent = 0;
    // Below the baseline, so zero or negative.
    float descent = 0;
    // From one baseline to the next.
    float lineHeight = 0;
};

// One glyph as text layout places it. The box is at font size 1, relative to the pen on the baseline;
// scale it by the font size. The atlas rectangle is in atlas pixels, rows counted from the top, so
// atlasMin is the pixel at the box's top-left corner. Glyphs without ink (a space) have no box.
struct FontGlyph {
    bool hasInk = false;
    Vector2 boxMin{0.0f};
    Vector2 boxMax{0.0f};
    Vector2 atlasMin{0.0f};
    Vector2 atlasMax{0.0f};
};

// Coverage bitmap (one byte a pixel, rows from the top) of the glyphs drawn so far, at a fixed pixel size.
// It only grows, by rows at the bottom, so atlas rectangles once handed out stay valid; version rises at
// every change so a window front end knows to upload it again. Headless runs build it the same way.
struct GlyphAtlas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    int version = 0;
};

// A TrueType font read whole into memory (stb_truetype): advances, kerning and line metrics at any size,
// and glyph atlases filled on demand. Main thread only. Codepoints the font lacks use its missing-glyph box.
// Layout and scaled text use the atlas drawn at one size. Text drawn upright at a whole pixel size uses the
// sheet of that size instead: each of its atlas pixels lands on one output pixel, so the strokes are the
// font's own at that size and every renderer, filtering or not, draws the same pixels.
class Font {
public:
    // The font at path, or nullptr with an error logged when it cannot be read or is no font. Only for
    // trusted files (the system's, the game's own): the parser does not check every table against the size.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // DejaVu Sans from the system's fonts, read once per process; nullptr (error logged once) when missing.
    static const std::shared_ptr<Font>& Default();
    // DejaVu Sans Bold, read once per process; the regular font (error logged once) when missing.
    static const std::shared_ptr<Font>& DefaultBold();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // The file name without its extension ("DejaVuSans").
    const std::string& name() const { return name_; }
    bool HasGlyph(char32_t codepoint) const;
    float Advance(char32_t codepoint, float size) const;
    // The change of the pen between left and right (negative pulls them together).
    float Kerning(char32_t left, char32_t right, float size) const;
    FontLineMetrics LineMetrics(float size) const;

    // Draws the glyph into the atlas on first use.
    const FontGlyph& Glyph(char32_t codepoint);
    const GlyphAtlas& atlas() const { return layoutSheet_.atlas; }

    // The pixel sizes that have sheets of their own; others draw from the layout atlas, scaled.
    static constexpr int kSmallestSheetSize = 6;
    static constexpr int kLargestSheetSize = 64;
    static bool HasSheet(int pixelSize) {
        return pixelSize >= kSmallestSheetSize && pixelSize <= kLargestSheetSize;
    }
    // The glyph drawn at pixelSize (HasSheet) into that size's atlas: its box at size 1 times pixelSize is
    // whole pixels. A new sheet draws the printable ASCII codepoints at once, so such text never grows a
    // sheet under quads already drawn from it.
    const FontGlyph& Glyph(char32_t codepoint, int pixelSize);
    const GlyphAtlas& atlas(int pixelSize);
    // The material labels in this font draw with: its texture is the atlas, named "<name> Atlas".
    const std::shared_ptr<const Material>& material() const { return material_; }

private:
    struct Face;
    // What is known of a codepoint, looked up in the font once.
    struct Entry {
        int glyphIndex = 0;
        int advanceUnits = 0;
    };
    // The glyphs drawn at one pixel size and the atlas they are in: shelves of rows, the current one at
    // shelfTop filled to shelfX.
    struct Sheet {
        float pixelSize = 0;
        GlyphAtlas atlas;
        std::unordered_map<char32_t, FontGlyph> glyphs;
        int shelfX = 0;
        int shelfTop = 0;
        int shelfHeight = 0;
    };

    Font(std::string name, std::unique_ptr<Face> face);
    Entry& Lookup(char32_t codepoint) const;
    const FontGlyph& Glyph(char32_t codepoint, Sheet& sheet);
    Sheet& SheetOf(int pixelSize);
    void DrawIntoSheet(int glyphIndex, Sheet& sheet, FontGlyph& glyph);

    std::string name_;
    std::unique_ptr<Face> face_;
    // Caches of what the font file answers (the lookups are slow), filled by const queries too.
    mutable std::unordered_map<char32_t, Entry> entries_;
    mutable std::unordered_map<uint64_t, int> kerningUnits_;
    Sheet layoutSheet_;
    std::unordered_map<int, Sheet> pixelSheets_;
    std::shared_ptr<const Material> material_;
};

}  // namespace engine
