/*
 * Feeds plain titles through TMPTitleStyle::Process and compares the rich text it returns,
 * character for character. A title is first split into lines, each line is then wrapped according
 * to its LineStyle, and the whole is finally wrapped in line height and character spacing. The
 * second argument of Process chooses between a face layer (true), which shows gradients untinted,
 * and a back layer (false), which is coloured and has its gradients tinted.
 * TintHandWrittenGradients, which adds that tint to tags typed into the text, is also tested
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "ui/text/tmp_title_style.h"

namespace game {
namespace {

// A style without the whole-title wrappers, so each case shows only what it is about.
class TitleProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        style = engine::GameObject::Create("title")->AddComponent<TMPTitleStyle>();
        // 100 percent and zero spacing are the neutral values at which Process writes no wrapper;
        // with any other positive line height, each expected string below would need the extra
        // tags.
        style->_lineHeight = 100;
        style->_charSpacing = 0;
    }

    engine::TestHost host;
    TMPTitleStyle* style = nullptr;
};

TEST_F(TitleProcessTest, LinesSplitAtTheSpaceNearestTheMiddleUnlessALineFeedIsPresent) {
    struct Case {
        std::string text;
        bool split;
        std::string processed;
    };
    // The middle is half the length, rounded down: "abc d efg" has 9 characters, so the spaces at
    // 3 and 5 are equally far from 4 and the earlier one becomes the line feed. Text that already
    // has a line feed is not split again, though its "\r\n" is reduced to "\n" and blank lines
    // survive.
    const std::vector<Case> cases = {
        {"abc defg hijkl", true, "abc defg\nhijkl"},  // spaces at 3 and 8, middle 7
        {"abc d efg", true, "abc\nd efg"},            // a tie: the earlier space
        {"a b\nc d", true, "a b\nc d"},
        {"a\r\nb\n\nc", true, "a\nb\n\nc"},
        {"abcdef", true, "abcdef"},
        {"abc def", false, "abc def"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        style->_splitIntoTwoLines = c.split;
        EXPECT_EQ(style->Process(c.text, true), c.processed) << c.text;
    }
}

TEST_F(TitleProcessTest, GoldenMarkupOfStyledLines) {
    LineStyle first;
    first.gradient = "Gold";
    // Half of 255 rounds up to 128, so this tint is written as #FF8000.
    first.backTint = {1, 0.5f, 0, 1};
    first.lineScale = 120;
    // The indent is twice the offset, written with at most three decimals: 2 * 1.23456 gives
    // 2.469.
    first.offsetX = 1.23456f;
    LineStyle second;
    second.charScales = {{1, 0, 150}, {1, 3, 120}};
    // Icons stay in the markup of a back layer but with colour #FFFFFF00, whose alpha is zero, so
    // the line has the same content in both kinds of layer while the icon shows in the face alone.
    second.iconLeft = "star";
    second.iconRight = "star";
    second.iconGap = 0.5f;
    second.iconVOffset = 0.1f;
    second.iconScale = 80;
    LineStyle third;
    // The letter's tag must carry the product of both scales, 150% of 200% = 300%, because it
    // replaces the line's size inside the tag instead of multiplying it.
    third.firstLetterScale = 150;
    third.lineScale = 200;

    struct Case {
        std::vector<LineStyle> lines;
        std::string text;
        bool gradient;
        std::string processed;
    };
    const std::vector<Case> cases = {
        // No line styles: back layers are tinted black, nothing is scaled or shifted.
        {{}, "ab cd", false, "<color=#000000>ab</color>\n<color=#000000>cd</color>"},
        {{}, "ab cd", true, "ab\ncd"},
        {{first}, "ab", true, "<indent=2.469><gradient=\"Gold\"><size=120%>ab</size></gradient></indent>"},
        {{first},
         "ab",
         false,
         "<indent=2.469><color=#FF8000><gradient=\"Gold\" "
         "tint=1><size=120%>ab</size></gradient></color></indent>"},
        // The later CharScale wins for letters 1 to 3.
        {{second},
         "abcd",
         true,
         "<size=80%><voffset=0.1em><sprite name=\"star\"></voffset></size><space=0.5em>"
         "<size=120%>a</size><size=120%>b</size><size=120%>c</size>d"
         "<space=0.5em><size=80%><voffset=0.1em><sprite name=\"star\"></voffset></size>"},
        {{second},
         "a",
         false,
         "<color=#000000><size=80%><voffset=0.1em><sprite name=\"star\" color=#FFFFFF00></voffset></size>"
         "<space=0.5em><size=120%>a</size><space=0.5em><size=80%><voffset=0.1em>"
         "<sprite name=\"star\" color=#FFFFFF00></voffset></size></color>"},
        // First letters of words, scaled within the line's size; tags pass untouched.
        {{third},
         "ab\t<b>cd</b>-e9",
         true,
         "<size=200%><size=300%>a</size>b\t<b><size=300%>c</size>d</b>-e9</size>"},
        // Lines past the array use its last entry.
        {{first, third},
         "a\nb\nc",
         true,
         "<indent=2.469><gradient=\"Gold\"><size=120%>a</size></gradient></indent>\n"
         "<size=200%><size=300%>b</size></size>\n<size=200%><size=300%>c</size></size>"},
    };
    for (const Case& c : cases) {
        style->_lines = c.lines;
        EXPECT_EQ(style->Process(c.text, c.gradient), c.processed) << c.text;
    }
}

TEST_F(TitleProcessTest, WholeTitleWrappersUseInvariantNumbers) {
    style->_splitIntoTwoLines = false;
    style->_lineHeight = 85;
    style->_charSpacing = -0.02f;
    EXPECT_EQ(style->Process("a", true), "<line-height=85%><cspace=-0.02em>a</cspace></line-height>");
    // A line height that differs from 100 only by rounding noise counts as 100 and gets no
    // wrapper; the negative one further down gets none either. Spacing is cut to three decimals,
    // 0.1234567 to 0.123.
    style->_lineHeight = 100.00001f;
    style->_charSpacing = 0.1234567f;
    EXPECT_EQ(style->Process("a", true), "<cspace=0.123em>a</cspace>");
    style->_lineHeight = -5;
    style->_charSpacing = 1.5f;
    EXPECT_EQ(style->Process("a", true), "<cspace=1.5em>a</cspace>");
}

TEST(TintHandWrittenGradientsTest, BackLayerGradientsGainATintUnlessTheyCarryOne) {
    struct Case {
        std::u32string line;
        std::u32string tinted;
    };
    // The tag name matches in any case and is written back in lower case, while its attributes
    // keep their spelling. An existing tint is respected even when it is 0. A '>' inside quotes
    // does not end the tag, but a quote in the middle of an unquoted value is an ordinary
    // character. Tags with an empty value, a space after the equals sign or no end are left as
    // they are.
    const std::vector<Case> cases = {
        {U"a<gradient=\"Gold Bar\">b</gradient>", U"a<gradient=\"Gold Bar\" tint=1>b</gradient>"},
        {U"<GRADIENT=Red size=2>x", U"<gradient=Red size=2 tint=1>x"},
        {U"<gradient=Red TINT=0>x", U"<gradient=Red TINT=0>x"},
        {U"<gradient=\"a>b\">x", U"<gradient=\"a>b\" tint=1>x"},
        {U"<gradient=>x", U"<gradient=>x"},
        {U"<gradient= Red>x", U"<gradient= Red>x"},
        {U"<gradient=Red", U"<gradient=Red"},
        {U"<gradient=\"open>", U"<gradient=\"open>"},
        {U"<gradient=a\"b>", U"<gradient=a\"b tint=1>"},
    };
    for (const Case& c : cases) EXPECT_EQ(TintHandWrittenGradients(c.line), c.tinted);
}

TEST_F(TitleProcessTest, AHundredThousandCharacterTitleIsProcessedInOnePass) {
    style->_splitIntoTwoLines = false;
    // One repeat is 14 characters long, so dividing the final size by 14 gives the number of tags,
    // and each must have gained exactly one tint.
    std::string tagged;
    while (tagged.size() < 100000) tagged += "<gradient=a>b ";
    const std::string processed = style->Process(tagged, false);
    size_t tints = 0;
    for (size_t at = processed.find(" tint=1>"); at != std::string::npos;
         at = processed.find(" tint=1>", at + 1))
        ++tints;
    EXPECT_EQ(tints, tagged.size() / 14);
    // Openings without an end: a backtracking matcher is quadratic here, a recursive one exhausts the stack.
    std::string unclosed;
    while (unclosed.size() < 100000) unclosed += "<gradient=\"";
    EXPECT_EQ(style->Process(unclosed, false), "<color=#000000>" + unclosed + "</color>");
    // None of these brackets is ever closed, so they are text and not tags. They must neither
    // swallow the letter after the space nor be scaled themselves.
    std::string opens(100000, '<');
    style->_lines = {LineStyle{}};
    style->_lines[0].firstLetterScale = 150;
    EXPECT_EQ(style->Process(opens + " a", true), opens + " <size=150%>a</size>");
}

}  // namespace
}  // namespace game
