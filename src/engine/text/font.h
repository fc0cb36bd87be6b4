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
// and a glyph atlas filled on demand. Main thread only. Codepoints the font lacks use its missing-glyph box.
class Font {
public:
    // The font at path, or nullptr with an error logged when it cannot be read or is no font. Only for
    // trusted files (the system's, the game's own): the parser does not check every table against the size.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // DejaVu Sans from the system's fonts, read once per process; nullptr (error logged once) when missing.
    static const std::shared_ptr<Font>& Default();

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
    const GlyphAtlas& atlas() const { return atlas_; }
    // The material labels in this font draw with: its texture is the atlas, named "<name> Atlas".
    const std::shared_ptr<const Material>& material() const { return material_; }

private:
    struct Face;
    // What is known of a codepoint: looked up in the font once, drawn into the atlas on first use.
    struct Entry {
        int glyphIndex = 0;
        int advanceUnits = 0;
        bool drawn = false;
        FontGlyph glyph;
    };

    Font(std::string name, std::unique_ptr<Face> face);
    Entry& Lookup(char32_t codepoint) const;
    void DrawIntoAtlas(int glyphIndex, FontGlyph& glyph);

    std::string name_;
    std::unique_ptr<Face> face_;
    // Caches of what the font file answers (the lookups are slow), filled by const queries too.
    mutable std::unordered_map<char32_t, Entry> entries_;
    mutable std::unordered_map<uint64_t, int> kerningUnits_;
    GlyphAtlas atlas_;
    // Where the next glyph goes: a shelf of rows at shelfTop_, filled to shelfX_.
    int shelfX_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    std::shared_ptr<const Material> material_;
};

}  // namespace engine
