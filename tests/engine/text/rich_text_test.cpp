/*
 * Feeds marked-up strings through the rich text parser and checks the flat list of elements that
 * comes out, each carrying the style in force at its place. Most tests first compare a short
 * string of what stays visible and then read the style fields of single elements by index. The
 * last test goes one step further and checks that the label layout turns those styles into line
 * and glyph positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/color_gradient.h"
#include "engine/text/font.h"
#include "engine/text/label_layout.h"
#include "engine/text/rich_text.h"

namespace engine::testing {
namespace {

// The parser works on codepoints, so the UTF-8 text is decoded first. With markup false, tags stay
// in the result as ordinary glyphs.
std::vector<RichElement> Parse(const std::string& text, bool markup = true) {
    return ParseRichText(DecodeUtf8(text), markup);
}

// The codepoints of the glyph elements, '#' for a sprite and '_' for a space element.
std::string Shown(const std::vector<RichElement>& elements) {
    std::string shown;
    for (const RichElement& element : elements) {
        if (element.kind == RichElement::Kind::Sprite) shown.push_back('#');
        if (element.kind == RichElement::Kind::Space) shown.push_back('_');
        // The cast keeps one byte of the codepoint, so the result is readable for ASCII text only.
        if (element.kind == RichElement::Kind::Glyph) shown.push_back(static_cast<char>(element.codepoint));
    }
    return shown;
}

TEST(RichTextTest, TagsAreDroppedAndUnknownOrMalformedOnesShownAsWritten) {
    struct Case {
        std::string text;
        bool markup;
        std::string shown;
    };
    // Tag names match in either case, and the closing tag may be spelled differently from the
    // opening one. An unknown name, a colour with digits that are not hex or a size without a
    // number leaves the whole tag standing in the text.
    const std::vector<Case> cases = {
        {"<color=#FF0000>a</color>b", true, "ab"},
        {"<COLOR=#ff0000>a</Color>", true, "a"},
        {"<b>a</b>", true, "<b>a</b>"},
        {"<color=#GG0000>a", true, "<color=#GG0000>a"},
        {"<size=em>a", true, "<size=em>a"},
        {"a<space=1em>b", true, "a_b"},
        {"<sprite name=\"coin\">x", true, "#x"},
        {"<color=#FF0000>a", false, "<color=#FF0000>a"},
        {"a < b > c", true, "a < b > c"},
        {"<line-height=85%><cspace=-0.02em>a</cspace></line-height>", true, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(Parse(c.text, c.markup)), c.shown) << c.text;
}

TEST(RichTextTest, EachTagStylesTheElementsUntilItIsClosed) {
    // For size and cspace a bare number goes to the pixel field, while 50% and 1.5em go to the
    // scale as 0.5 and 1.5. The glyph b follows the closing tags and shows the defaults again; the
    // last two tags stay open to the end of the text.
    const auto elements = Parse(
        "<size=50%><cspace=0.1em><voffset=0.2em><indent=10><line-height=85%>a</line-height></indent></"
        "voffset>"
        "</cspace></size>b<size=20>c</size><cspace=3>d<size=1.5em>e");
    ASSERT_EQ(Shown(elements), "abcde");
    EXPECT_FLOAT_EQ(elements[0].sizeScale, 0.5f);
    EXPECT_FLOAT_EQ(elements[0].cspaceEm, 0.1f);
    EXPECT_FLOAT_EQ(elements[0].voffsetEm, 0.2f);
    EXPECT_FLOAT_EQ(elements[0].indent, 10.0f);
    EXPECT_FLOAT_EQ(elements[0].lineHeightPercent, 85.0f);
    EXPECT_FLOAT_EQ(elements[1].sizeScale, 1.0f);
    EXPECT_FLOAT_EQ(elements[1].cspaceEm, 0.0f);
    EXPECT_FLOAT_EQ(elements[1].indent, 0.0f);
    EXPECT_FLOAT_EQ(elements[2].sizePixels, 20.0f);
    EXPECT_FLOAT_EQ(elements[3].cspacePixels, 3.0f);
    EXPECT_FLOAT_EQ(elements[4].sizeScale, 1.5f);
}

TEST(RichTextTest, ColoursNestAndGradientsAreFoundByNameWithTheirTint) {
    ColorGradientPresets::Register({"Gold", Vector4{1}, Vector4{1}, Vector4{0.5f}, Vector4{0.5f}});
    const auto elements = Parse(
        "<color=#FF000080>a<color=#00FF00>b</color>c</color>d<gradient=\"gold\">e</gradient>"
        "<gradient=\"Gold\" tint=1>f</gradient><gradient=\"None\">g</gradient>");
    ASSERT_EQ(Shown(elements), "abcdefg");
    // Hex 80 is 128, hence an alpha of 128/255; a colour of six digits gets alpha 1.
    EXPECT_EQ(elements[0].color, (Vector4{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(elements[1].color, (Vector4{0, 1, 0, 1}));
    // Closing the inner colour brings back the outer one and not the default, so open colours have
    // to be kept as a stack.
    EXPECT_EQ(elements[2].color, elements[0].color);
    EXPECT_FALSE(elements[3].color.has_value());
    // Registered as Gold and asked for as gold: the lookup from a tag ignores case.
    EXPECT_EQ(elements[4].gradient, ColorGradientPresets::Find("Gold"));
    EXPECT_FALSE(elements[4].gradientTint);
    EXPECT_EQ(elements[5].gradient, ColorGradientPresets::Find("Gold"));
    EXPECT_TRUE(elements[5].gradientTint);
    EXPECT_EQ(elements[6].gradient, nullptr);
    // The presets are shared state, so they are emptied for the tests that follow.
    ColorGradientPresets::Clear();
}

TEST(RichTextTest, SpritesCarryTheirNameAndColour) {
    const auto elements = Parse("<sprite name=\"coin\" color=#FFFFFF00><sprite name=gem>");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].sprite, "coin");
    EXPECT_EQ(elements[0].spriteColor, (Vector4{1, 1, 1, 0}));
    EXPECT_EQ(elements[1].sprite, "gem");
    EXPECT_FALSE(elements[1].spriteColor.has_value());
}

TEST(RichTextTest, LongRunsOfStrayBracketsAreReadInOnePass) {
    // Quadratic reading of these would take minutes; a linear one is instant.
    const std::string opens(200000, '<');
    // Each bracket is kept as a glyph: 200000 opening ones and the closing one.
    EXPECT_EQ(Parse(opens + ">").size(), 200001u);
    std::string tags;
    for (int i = 0; i < 20000; ++i) tags += "<size=50%>";
    // The tags nest 20000 deep and are never closed, yet add no element of their own; only the a
    // is left.
    EXPECT_EQ(Parse(tags + "a").size(), 1u);
}

TEST(RichTextTest, EscapesBecomeControlCharacters) {
    // An unknown escape keeps its backslash, and so does a backslash at the very end, which has no
    // character after it to read.
    EXPECT_EQ(ParseEscapes(U"a\\nb\\tc\\q\\"), U"a\nb\tc\\q\\");
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(RichLayoutTest, LineHeightIndentAndVerticalOffsetPlaceTheLines) {
    const std::shared_ptr<Font>& font = Font::Default();
    ASSERT_NE(font, nullptr);
    const LabelLayoutSettings settings{36, TextAlignment::UpperCenter, false, {400, 200}};
    // The same letters without tags give the reference, so no font metric has to be written into
    // the test.
    const LabelLayout plain = LayOutRichLabel(*font, Parse("ab\ncd"), settings);
    const LabelLayout styled = LayOutRichLabel(
        *font, Parse("<line-height=50%>ab\n<indent=40>c<voffset=0.5em>d</voffset></indent>"), settings);
    ASSERT_EQ(styled.lines.size(), 2u);
    const float plainStep = plain.lines[0].baseline - plain.lines[1].baseline;
    EXPECT_FLOAT_EQ(styled.lines[0].baseline - styled.lines[1].baseline, plainStep / 2);
    // The indent of 40 takes space from the left only, and centring in the rest moves the line by
    // half of it, 20.
    EXPECT_FLOAT_EQ(styled.lines[1].left, plain.lines[1].left + 20);  // centred right of the indent
    ASSERT_EQ(styled.glyphs.size(), 4u);
    // Glyph 3 is the d. Its whole line has also moved because of the halved line height, so that
    // shift is taken off first; what remains is the offset of 0.5 em at size 36, which is 18.
    EXPECT_FLOAT_EQ(
        styled.glyphs[3].min.y - plain.glyphs[3].min.y - (styled.lines[1].baseline - plain.lines[1].baseline),
        18.0f);
}

}  // namespace
}  // namespace engine::testing
