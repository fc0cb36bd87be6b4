#include "engine/text/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/log.h"
#include "engine/text/font_material.h"

namespace engine {

namespace {

// The pixel size glyphs are drawn into the atlas at; quads scale them to the label's size.
constexpr float kAtlasGlyphSize = 48.0f;
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasGrowRows = 256;
constexpr int kGlyphPadding = 1;
// The offset table and one table record.
constexpr size_t kSmallestFontFile = 28;

}  // namespace

struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    // Font units to pixels at size 1.
    float unitScale = 0;
    float atlasScale = 0;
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
    const int offset = big ? stbtt_GetFontOffsetForIndex(face->bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        Log::Error("Font file {} is not a TrueType font", path.string());
        return nullptr;
    }
    face->unitScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    face->atlasScale = face->unitScale * kAtlasGlyphSize;
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return std::shared_ptr<Font>(new Font(path.stem().string(), std::move(face)));
}

const std::shared_ptr<Font>& Font::Default() {
    // A cache of a read-only file, kept across boots; what the atlas holds changes no result.
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> loaded = Load(OSTIV_DEFAULT_FONT);
        if (!loaded) Log::Error("Labels have no font: install the Debian package fonts-dejavu-core");
        return loaded;
    }();
    return font;
}

Font::Font(std::string name, std::unique_ptr<Face> face)
    : name_(std::move(name)),
      face_(std::move(face)),
      material_(font_material::Make(name_ + " Material", name_ + " Atlas")) {
    atlas_.width = kAtlasWidth;
}

Font::~Font() = default;

Font::Entry& Font::Lookup(char32_t codepoint) const {
    auto [it, added] = entries_.try_emplace(codepoint);
    Entry& entry = it->second;
    if (added) {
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
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    auto [it, added] = kerningUnits_.try_emplace(pair);
    if (added)
        it->second =
            stbtt_GetGlyphKernAdvance(&face_->info, Lookup(left).glyphIndex, Lookup(right).glyphIndex);
    return static_cast<float>(it->second) * face_->unitScale * size;
}

FontLineMetrics Font::LineMetrics(float size) const {
    const float scale = face_->unitScale * size;
    return {static_cast<float>(face_->ascent) * scale, static_cast<float>(face_->descent) * scale,
            static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * scale};
}

const FontGlyph& Font::Glyph(char32_t codepoint) {
    Entry& entry = Lookup(codepoint);
    if (!entry.drawn) {
        entry.drawn = true;
        DrawIntoAtlas(entry.glyphIndex, entry.glyph);
    }
    return entry.glyph;
}

void Font::DrawIntoAtlas(int glyphIndex, FontGlyph& glyph) {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyphIndex, face_->atlasScale, face_->atlasScale, &x0, &y0, &x1,
                            &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0 || width + kGlyphPadding > kAtlasWidth) return;

    if (shelfX_ + width + kGlyphPadding > kAtlasWidth) {
        shelfTop_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, height + kGlyphPadding);
    if (shelfTop_ + shelfHeight_ > atlas_.height) {
        atlas_.height = std::max(atlas_.height + kAtlasGrowRows, shelfTop_ + shelfHeight_);
        atlas_.pixels.resize(static_cast<size_t>(atlas_.width) * static_cast<size_t>(atlas_.height));
    }
    unsigned char* target = atlas_.pixels.data() +
                            static_cast<size_t>(shelfTop_) * static_cast<size_t>(atlas_.width) +
                            static_cast<size_t>(shelfX_);
    stbtt_MakeGlyphBitmap(&face_->info, target, width, height, atlas_.width, face_->atlasScale,
                          face_->atlasScale, glyphIndex);
    ++atlas_.version;

    // The bitmap box counts rows downwards from the baseline.
    glyph.hasInk = true;
    glyph.boxMin = Vector2{static_cast<float>(x0), static_cast<float>(-y1)} / kAtlasGlyphSize;
    glyph.boxMax = Vector2{static_cast<float>(x1), static_cast<float>(-y0)} / kAtlasGlyphSize;
    glyph.atlasMin = {static_cast<float>(shelfX_), static_cast<float>(shelfTop_)};
    glyph.atlasMax = glyph.atlasMin + Vector2{static_cast<float>(width), static_cast<float>(height)};
    shelfX_ += width + kGlyphPadding;
}

}  // namespace engine
