/*
 * Checks that small font sizes are drawn from glyph sheets made for one pixel size, with glyphs
 * that match the screen pixel for pixel. It also checks which codepoints make a sheet grow, seen
 * through the atlas version, and where the range of sheet sizes ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/text/font.h"

namespace engine {
namespace {

// Scaling a fraction back to pixels in float can miss the integer slightly, hence the tolerance.
bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

TEST(FontSheetTest, ASizesGlyphsAreWholePixelsCopiedOneToOneFromAnAtlasOfTheirOwn) {
    const std::shared_ptr<Font>& font = Font::Default();
    ASSERT_TRUE(font);
    for (const int pixels : {Font::kSmallestSheetSize, 13, 14, Font::kLargestSheetSize}) {
        SCOPED_TRACE(pixels);
        for (const char32_t codepoint : {U'g', U'W', U'1', U'.'}) {
            const FontGlyph& glyph = font->Glyph(codepoint, pixels);
            ASSERT_TRUE(glyph.hasInk);
            // Glyph boxes are stored as fractions of the font size: at 13 pixels an edge at 6/13
            // lands on pixel 6.
            const Vector2 box = (glyph.boxMax - glyph.boxMin) * static_cast<float>(pixels);
            EXPECT_TRUE(IsWhole(glyph.boxMin.x * static_cast<float>(pixels)));
            EXPECT_TRUE(IsWhole(glyph.boxMax.y * static_cast<float>(pixels)));
            // Equal sizes on screen and in the atlas mean the glyph is copied without scaling.
            EXPECT_NEAR(box.x, glyph.atlasMax.x - glyph.atlasMin.x, 1e-3f);
            EXPECT_NEAR(box.y, glyph.atlasMax.y - glyph.atlasMin.y, 1e-3f);
        }
        EXPECT_NE(&font->atlas(pixels), &font->atlas());
    }
    EXPECT_NE(&font->atlas(13), &font->atlas(14));
    // The same stroke is taller at the larger size.
    EXPECT_GT(font->Glyph(U'W', 40).atlasMax.y - font->Glyph(U'W', 40).atlasMin.y,
              font->Glyph(U'W', 20).atlasMax.y - font->Glyph(U'W', 20).atlasMin.y);
}

TEST(FontSheetTest, ANewSheetHoldsPrintableAsciiSoOnlyOtherCodepointsGrowIt) {
    const std::shared_ptr<Font>& font = Font::Default();
    ASSERT_TRUE(font);
    constexpr int kPixels = 23;
    // Only a change matters, so the starting version is read and not assumed.
    const int version = font->atlas(kPixels).version;
    for (char32_t c = 32; c < 127; ++c) font->Glyph(c, kPixels);
    EXPECT_EQ(font->atlas(kPixels).version, version);
    // This codepoint lies outside 32 to 126, so the sheet has to add it and raise its version.
    font->Glyph(U'\u00e9', kPixels);
    EXPECT_GT(font->atlas(kPixels).version, version);
}

TEST(FontSheetTest, SheetsCoverTheSmallSizesOnly) {
    // Both end sizes belong to the range, and one pixel beyond either has no sheet.
    EXPECT_FALSE(Font::HasSheet(Font::kSmallestSheetSize - 1));
    EXPECT_TRUE(Font::HasSheet(Font::kSmallestSheetSize));
    EXPECT_TRUE(Font::HasSheet(Font::kLargestSheetSize));
    EXPECT_FALSE(Font::HasSheet(Font::kLargestSheetSize + 1));
}

}  // namespace
}  // namespace engine
