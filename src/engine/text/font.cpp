/*
 * Loads a TrueType file through stb_truetype and serves measurements and glyph pictures from it.
 * Measurements are cached in font units and scaled on request, so one entry serves all sizes.
 * Pictures go to sheets: one layout sheet whose glyphs are scaled to the label, and one sheet per
 * requested pixel size. A glyph is drawn when it is first needed, which can grow the sheet's atlas
 * and raises its version.
 */
#include "engine/text/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/text/font_material.h"

namespace engine {

namespace {

// The pixel size glyphs are drawn into the layout atlas at; quads scale them to the label's size.
constexpr float kAtlasGlyphSize = 48.0f;
// What a new pixel sheet draws at once.
constexpr char32_t kFirstSheetCodepoint = 32;
constexpr char32_t kLastSheetCodepoint = 126;
// The width is fixed, so growing adds rows at the end and glyphs already placed keep their
// coordinates.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasGrowRows = 256;
constexpr int kGlyphPadding = 1;
// The offset table and one table record.
constexpr size_t kSmallestFontFile = 28;

}  // namespace

// stb_truetype keeps a pointer into `bytes`, so the bytes are filled before `info` is set up and
// must stay unchanged as long as it is used.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    // Font units to pixels at size 1.
    float unitScale = 0;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font file {} could not be opened", path.string());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // stb_truetype trusts its input: only a file with at least a table directory is handed to it.
    const bool big = face->bytes.size() >= kSmallestFontFile;
    // Index 0 is the first font of a collection; -1 covers a file that is too small as well as one
    // stb_truetype does not recognize.
    const int offset = big ? stbtt_GetFontOffsetForIndex(face->bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Error("Font file {} is not a TrueType font", path.string());
        return nullptr;
    }
    face->unitScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return std::shared_ptr<Font>(new Font(path.stem().string(), std::move(face)));
}

const std::shared_ptr<Font>& Font::Default() {
    // A cache of a read-only file, kept across boots; what the atlas holds changes no result.
    static const std::shared_ptr<Font> font = [] {
        // A failed load is kept as null and not tried again.
        std::shared_ptr<Font> loaded = Load(OSTIV_DEFAULT_FONT);
        if (!loaded) Log::Error("Labels have no font: install the Debian package fonts-dejavu-core");
        return loaded;
    }();
    return font;
}

const std::shared_ptr<Font>& Font::DefaultBold() {
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> loaded = Load(OSTIV_DEFAULT_BOLD_FONT);
        if (!loaded) Log::Error("Bold labels draw regular: install the Debian package fonts-dejavu-core");
        return loaded;
    }();
    // Chosen on each call, so this method loads the regular font only when the bold one is
    // missing.
    return font ? font : Default();
}

// material_ is built from name_, so name_ has to be declared before it in the class.
Font::Font(std::string name, std::unique_ptr<Face> face)
    : name_(std::move(name)),
      face_(std::move(face)),
      material_(font_material::Make(name_ + " Material", name_ + " Atlas")) {
    layoutSheet_.pixelSize = kAtlasGlyphSize;
    layoutSheet_.atlas.width = kAtlasWidth;
}

// Defined here because deleting the Face needs its complete type, which this file provides.
Font::~Font() = default;

Font::Entry& Font::Lookup(char32_t codepoint) const {
    auto [it, added] = entries_.try_emplace(codepoint);
    Entry& entry = it->second;
    if (added) {
        // A codepoint the font lacks gets index 0, the font's own missing-glyph shape, so its
        // advance and picture are that shape's.
        entry.glyphIndex = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, entry.glyphIndex, &entry.advanceUnits, &leftBearing);
    }
    return entry;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return Lookup(codepoint).glyphIndex != 0;
}

float Font::Advance(char32_t codepoint, float size) const {
    return static_cast<float>(Lookup(codepoint).advanceUnits) * face_->unitScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    // The left codepoint fills the high half, so AV and VA are separate pairs.
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    auto [it, added] = kerningUnits_.try_emplace(pair);
    if (added)
        it->second =
            stbtt_GetGlyphKernAdvance(&face_->info, Lookup(left).glyphIndex, Lookup(right).glyphIndex);
    return static_cast<float>(it->second) * face_->unitScale * size;
}

FontLineMetrics Font::LineMetrics(float size) const {
    const float scale = face_->unitScale * size;
    // Descent is normally negative, so subtracting it adds: 1900, -500 and a gap of 100 units make
    // a line of 2500.
    return {static_cast<float>(face_->ascent) * scale, static_cast<float>(face_->descent) * scale,
            static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * scale};
}

const FontGlyph& Font::Glyph(char32_t codepoint) {
    return Glyph(codepoint, layoutSheet_);
}

const FontGlyph& Font::Glyph(char32_t codepoint, int pixelSize) {
    return Glyph(codepoint, SheetOf(pixelSize));
}

const GlyphAtlas& Font::atlas(int pixelSize) {
    return SheetOf(pixelSize).atlas;
}

const FontGlyph& Font::Glyph(char32_t codepoint, Sheet& sheet) {
    auto [it, added] = sheet.glyphs.try_emplace(codepoint);
    if (added) DrawIntoSheet(Lookup(codepoint).glyphIndex, sheet, it->second);
    return it->second;
}

Font::Sheet& Font::SheetOf(int pixelSize) {
    OSTIV_ASSERT(HasSheet(pixelSize), "a glyph sheet asked for a size it has none of");
    pixelSize = std::clamp(pixelSize, kSmallestSheetSize, kLargestSheetSize);
    auto [it, added] = pixelSheets_.try_emplace(pixelSize);
    Sheet& sheet = it->second;
    if (added) {
        // Size and width must be set before the loop, because drawing scales by the one and uses
        // the other as the row stride.
        sheet.pixelSize = static_cast<float>(pixelSize);
        sheet.atlas.width = kAtlasWidth;
        for (char32_t c = kFirstSheetCodepoint; c <= kLastSheetCodepoint; ++c) Glyph(c, sheet);
    }
    return sheet;
}

void Font::DrawIntoSheet(int glyphIndex, Sheet& sheet, FontGlyph& glyph) {
    const float scale = face_->unitScale * sheet.pixelSize;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A space has an empty box: its glyph stays at the defaults and takes no room. A glyph too
    // wide for a row is left out in the same way.
    if (width <= 0 || height <= 0 || width + kGlyphPadding > kAtlasWidth) return;

    GlyphAtlas& atlas = sheet.atlas;
    // Glyphs stand side by side on shelves; a full shelf is closed and the next starts below its
    // tallest glyph.
    if (sheet.shelfX + width + kGlyphPadding > kAtlasWidth) {
        sheet.shelfTop += sheet.shelfHeight;
        sheet.shelfX = 0;
        sheet.shelfHeight = 0;
    }
    sheet.shelfHeight = std::max(sheet.shelfHeight, height + kGlyphPadding);
    if (sheet.shelfTop + sheet.shelfHeight > atlas.height) {
        // A pixel sheet holds few rows: it grows by what it needs, the layout atlas by a block.
        const int grow = &sheet == &layoutSheet_ ? kAtlasGrowRows : sheet.shelfHeight;
        // The maximum covers a glyph taller than the growth step. With 256 rows, shelfTop 240 and
        // a shelf of 30, the layout atlas grows to 512.
        atlas.height = std::max(atlas.height + grow, sheet.shelfTop + sheet.shelfHeight);
        atlas.pixels.resize(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height));
    }
    // Computed after the resize, which may move the pixels.
    unsigned char* target = atlas.pixels.data() +
                            static_cast<size_t>(sheet.shelfTop) * static_cast<size_t>(atlas.width) +
                            static_cast<size_t>(sheet.shelfX);
    stbtt_MakeGlyphBitmap(&face_->info, target, width, height, atlas.width, scale, scale, glyphIndex);
    ++atlas.version;

    // The bitmap box counts rows downwards from the baseline.
    glyph.hasInk = true;
    // Negating swaps the ends: rows -36 to 0 at 48 pixels become heights 0 to 0.75. The box counts
    // upwards and the atlas downwards, so the bottom edge boxMin.y belongs with atlasMax.y.
    glyph.boxMin = Vector2{static_cast<float>(x0), static_cast<float>(-y1)} / sheet.pixelSize;
    glyph.boxMax = Vector2{static_cast<float>(x1), static_cast<float>(-y0)} / sheet.pixelSize;
    glyph.atlasMin = {static_cast<float>(sheet.shelfX), static_cast<float>(sheet.shelfTop)};
    glyph.atlasMax = glyph.atlasMin + Vector2{static_cast<float>(width), static_cast<float>(height)};
    sheet.shelfX += width + kGlyphPadding;
}

}  // namespace engine
