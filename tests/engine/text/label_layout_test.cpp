/*
 * Checks label layout against the font's own metrics, so expected positions are computed from
 * advances, kerning and line metrics instead of being written down. LayOutLabel turns UTF-8 text
 * and settings into lines, glyph quads and a preferred size. Lines refer to decoded codepoints, so
 * LineTexts decodes the same text to read them back. The last test covers that decoder, including
 * how it treats malformed bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/text/font.h"
#include "engine/text/label_layout.h"

namespace engine::testing {
namespace {

class LabelLayoutTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference font
    // without a check.
    void SetUp() override { ASSERT_NE(font, nullptr) << "DejaVu Sans is missing"; }

    // The text of each laid-out line.
    std::vector<std::u32string> LineTexts(const std::string& text, const LabelLayoutSettings& settings) {
        const std::u32string codepoints = DecodeUtf8(text);
        std::vector<std::u32string> lines;
        // Binding the loop to the lines member keeps the temporary layout alive until the loop
        // ends.
        for (const LabelLine& line : LayOutLabel(*font, text, settings).lines) {
            lines.push_back(codepoints.substr(static_cast<size_t>(line.firstCodepoint),
                                              static_cast<size_t>(line.codepointCount)));
        }
        return lines;
    }

    // Wrapping is off, so the empty box does not limit the measured width.
    float Width(const std::string& text) {
        return LayOutLabel(*font, text, {kSize, TextAlignment::UpperLeft, false, {}}).preferredSize.x;
    }

    static constexpr float kSize = 36.0f;
    std::shared_ptr<Font> font = Font::Default();
};

TEST(FontTest, AMissingOrBrokenFontFileIsAnErrorNotAFont) {
    LogCapture log;
    EXPECT_EQ(Font::Load("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Font file /no/such/font.ttf could not be opened"));
    // This path opens but yields no data, so it reaches the check of the contents and not the one
    // for opening.
    EXPECT_EQ(Font::Load("/dev/null"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Font file /dev/null is not a TrueType font"));
}

TEST_F(LabelLayoutTest, KerningDrawsAAndVTogether) {
    EXPECT_LT(font->Kerning(U'A', U'V', kSize), 0.0f);
    // Doubling a float is exact, so strict equality holds when kerning grows in proportion to the
    // size.
    EXPECT_EQ(font->Kerning(U'A', U'V', 2 * kSize), 2 * font->Kerning(U'A', U'V', kSize));
    const float apart = font->Advance(U'A', kSize) + font->Advance(U'V', kSize);
    EXPECT_FLOAT_EQ(Width("AV"), apart + font->Kerning(U'A', U'V', kSize));
    EXPECT_LT(Width("AV"), apart);
    EXPECT_FLOAT_EQ(Width("AV"), Width("AV  "));  // trailing spaces do not count
}

TEST_F(LabelLayoutTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
    // One unit of slack keeps rounding from pushing "one two" over the limit, and is far too
    // little for another word.
    const float fits = Width("one two") + 1;
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        float width;
        std::vector<std::u32string> lines;
    };
    // In the first row \r\n is a single break that leaves no \r behind, and the blank line stays
    // as an empty entry. Empty text, by contrast, has no lines at all.
    const Case cases[] = {
        {"newlines", "one\ntwo\r\n\nend", true, 1000, {U"one", U"two", U"", U"end"}},
        {"wrapped at the last space that fits", "one two three", true, fits, {U"one two", U"three"}},
        {"no wrapping", "one two three", false, fits, {U"one two three"}},
        {"a long word keeps its own line",
         "a unbreakable b",
         true,
         Width("a") + 1,
         {U"a", U"unbreakable", U"b"}},
        {"wrapping starts afresh after a newline", "one two\none two", true, fits, {U"one two", U"one two"}},
        {"empty", "", true, 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineTexts(c.text, {kSize, TextAlignment::UpperLeft, c.wrap, {c.width, 500}}), c.lines)
            << c.name;
    }

    const LabelLayout layout =
        LayOutLabel(*font, "one two three", {kSize, TextAlignment::UpperLeft, true, {fits, 0}});
    const FontLineMetrics metrics = font->LineMetrics(kSize);
    // The preferred width ignores wrapping and is that of the whole text on one line, while the
    // preferred height counts the two wrapped lines.
    EXPECT_FLOAT_EQ(layout.preferredSize.x, Width("one two three"));
    // Descent is negative below the baseline, so subtracting it adds the part under the last line.
    EXPECT_FLOAT_EQ(layout.preferredSize.y, metrics.lineHeight + metrics.ascent - metrics.descent);
    // The first line has the larger baseline, because y grows upwards.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline - layout.lines[1].baseline, metrics.lineHeight);
}

TEST_F(LabelLayoutTest, NineAlignmentsPlaceTheBlockInItsBox) {
    const Vector2 box{400, 300};
    const FontLineMetrics metrics = font->LineMetrics(kSize);
    const float height = metrics.ascent - metrics.descent;
    const float width = Width("Hi");
    const float left = 0;
    const float centre = (box.x - width) / 2;
    const float right = box.x - width;
    // Baselines are measured up from the lower edge of the box. With an ascent of 30 and a descent
    // of -10 the height is 40, so upper is 300 - 30 = 270, middle is (300 + 40) / 2 - 30 = 140 and
    // lower is 40 - 30 = 10.
    const float upper = box.y - metrics.ascent;
    const float middle = (box.y + height) / 2 - metrics.ascent;
    const float lower = height - metrics.ascent;
    struct Case {
        TextAlignment alignment;
        float left;
        float baseline;
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, left, upper},       {TextAlignment::UpperCenter, centre, upper},
        {TextAlignment::UpperRight, right, upper},     {TextAlignment::MiddleLeft, left, middle},
        {TextAlignment::MiddleCenter, centre, middle}, {TextAlignment::MiddleRight, right, middle},
        {TextAlignment::LowerLeft, left, lower},       {TextAlignment::LowerCenter, centre, lower},
        {TextAlignment::LowerRight, right, lower},
    };
    for (const Case& c : cases) {
        const LabelLayout layout = LayOutLabel(*font, "Hi", {kSize, c.alignment, true, box});
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines[0].left, c.left) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, c.baseline) << static_cast<int>(c.alignment);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].min.x, c.left, 5.0f);  // the H's left bearing
    }
}

TEST_F(LabelLayoutTest, GlyphQuadsFollowThePenAndPointIntoTheAtlas) {
    const LabelLayout layout =
        LayOutLabel(*font, "g \xC3\xA9T", {kSize, TextAlignment::LowerLeft, false, {500, 100}});
    ASSERT_EQ(layout.glyphs.size(), 3u);  // no quad for the space
    EXPECT_EQ(layout.glyphs[1].codepoint, U'\u00E9');
    EXPECT_LT(layout.glyphs[0].min.y, layout.lines[0].baseline);  // the g's descender
    EXPECT_LT(layout.glyphs[0].max.x, layout.glyphs[1].min.x);
    EXPECT_LT(layout.glyphs[1].max.x, layout.glyphs[2].min.x);
    const GlyphAtlas& atlas = font->atlas();
    for (const LabelGlyph& glyph : layout.glyphs) {
        const Vector2 pixels = glyph.atlasMax - glyph.atlasMin;
        // Scales the quad by the ratio of the widths, so that only the heights remain to compare:
        // a quad of 10 by 20 with 20 atlas pixels across becomes 20 by 40 and needs 40 atlas
        // pixels in height.
        const Vector2 drawn = (glyph.max - glyph.min) * (pixels.x / (glyph.max.x - glyph.min.x));
        EXPECT_NEAR(drawn.y, pixels.y, 0.01f);  // same shape in the atlas as on screen
        // These must stop the test on failure, because the loops below index the pixels with the
        // same bounds.
        ASSERT_LE(glyph.atlasMax.x, static_cast<float>(atlas.width));
        ASSERT_LE(glyph.atlasMax.y, static_cast<float>(atlas.height));
        int ink = 0;
        for (auto y = static_cast<int>(glyph.atlasMin.y); y < static_cast<int>(glyph.atlasMax.y); ++y) {
            for (auto x = static_cast<int>(glyph.atlasMin.x); x < static_cast<int>(glyph.atlasMax.x); ++x)
                ink += atlas.pixels[static_cast<size_t>(y * atlas.width + x)] > 128 ? 1 : 0;
        }
        // Enough bright pixels show that the rectangle covers a drawn glyph and not an empty part
        // of the atlas.
        EXPECT_GT(ink, 10) << static_cast<uint32_t>(glyph.codepoint);
    }
}

TEST(Utf8Test, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string codepoints;
    };
    // Bad sequences give one U+FFFD per byte: three for the surrogate, two for the one cut short.
    // Literals are split before "b" because b is a hex digit and would otherwise join the escape.
    const Case cases[] = {
        {"a\xC3\xA9"
         "b",
         U"a\u00E9b"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.codepoints) << c.bytes;
}

}  // namespace
}  // namespace engine::testing
