/*
 * Lays out a text label and checks its measurements and the glyph quads that reach the draw state.
 * Most tests set text or styling on the fixture's label, then either ask the label for its layout
 * or call Quads, which captures a draw state and so makes pending changes take effect. Covered are
 * preprocessing, markup, gradients, inline sprites, the pre-render event, auto sizing, outlines
 * and margins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/material.h"
#include "engine/test_host.h"
#include "engine/text/color_gradient.h"
#include "engine/text/font_material.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

class Upper final : public TextPreprocessor {
public:
    // Wraps the text in markup that doubles its size, so its effect can be read off the measured
    // width.
    std::string PreprocessText(const std::string& text) override {
        ++calls;
        return "<size=200%>" + text + "</size>";
    }
    int calls = 0;
};

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion works here but not in a constructor. Without a default font, setup
        // ends before the label is made and the test body does not run.
        ASSERT_NE(Font::Default(), nullptr);
        GameObject* object = GameObject::Create("label");
        object->SetParent(UIBuilder::MakeCanvas("canvas", 0), false);
        object->AddComponent<RectTransform>()->SetSizeDelta({600, 200});
        label = object->AddComponent<Text>();
    }

    // The label's glyph quads as drawn now, empty when the label has no draw item. They are copied
    // out because the captured state ends with the function.
    std::vector<UiGlyphQuad> Quads() {
        const UiDrawState state = UiDrawState::Capture();
        const UiDrawItem* item = state.Find(label);
        if (item == nullptr) return {};
        const auto glyphs = state.GlyphsOf(*item);
        return {glyphs.begin(), glyphs.end()};
    }

    TestHost host;
    UIBuilder ui;
    Text* label = nullptr;
};

TEST_F(TextTest, PreprocessorStylesTheLayoutWhileTheTextStaysPlain) {
    label->SetText("ab");
    const float plain = label->preferredSize().x;
    auto preprocessor = std::make_shared<Upper>();
    label->SetTextPreprocessor(preprocessor);
    EXPECT_EQ(Quads().size(), 2u);
    // The preprocessor's output feeds the layout alone: the stored text keeps its two characters,
    // and the added tags are not counted.
    EXPECT_EQ(label->text(), "ab");
    EXPECT_EQ(label->characterCount(), 2);
    EXPECT_NEAR(label->preferredSize().x, 2 * plain, 0.5f);
    label->SetTextPreprocessor(nullptr);
    (void)Quads();
    EXPECT_FLOAT_EQ(label->preferredSize().x, plain);
}

TEST_F(TextTest, PreRenderHandlersRewriteTheDrawnQuadsOncePerRebuild) {
    label->SetText("ab");
    int raised = 0;
    const ScopedConnection connection = label->onPreRender.Connect(Delegate<Text&>::Closure([&](Text& text) {
        ++raised;
        ASSERT_EQ(text.subMeshes().size(), 1u);
        ASSERT_EQ(text.subMeshes()[0].vertices.size(), 8u);  // four a glyph
        // The shift adds up if a rebuild reuses these vertices: a second pass would then put them
        // 20 up instead of 10.
        for (Vector3& vertex : text.subMeshes()[0].vertices) vertex.y += 10;
        text.subMeshes()[0].colors[0] = {1, 2, 3, 4};
    }));
    const auto first = Quads();
    ASSERT_EQ(raised, 1);
    (void)Quads();
    EXPECT_EQ(raised, 1);  // nothing changed: not rebuilt
    // Forces a rebuild though no property of the label has changed.
    label->MarkChanged();
    const auto second = Quads();
    EXPECT_EQ(raised, 2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].colors[0], (Color32{1, 2, 3, 4}));
    // Moved once from the layout, not twice: a rebuild starts from fresh vertices.
    EXPECT_EQ(first[0].corners[0], second[0].corners[0]);
    label->SetColor({1, 0, 0, 1});
    (void)Quads();
    EXPECT_EQ(raised, 3);
}

TEST_F(TextTest, MarkupColoursAndGradientsReachTheCornersOfEachGlyph) {
    // The corners are given as top left, top right, bottom left, bottom right, while a quad's
    // corners run clockwise from the bottom left. Yellow, given first, is therefore found at index
    // 1 below.
    ColorGradientPresets::Register({"Fire", {1, 1, 0, 1}, {1, 0.5f, 0, 1}, {1, 0, 0, 1}, {0.5f, 0, 0, 1}});
    label->SetColor({1, 1, 1, 0.5f});
    label->SetText(
        "<color=#00FF00>a</color><gradient=\"Fire\">b</gradient><color=#0000FF><gradient=fire tint=1>c");
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    // Markup replaces the label's colour but is still multiplied by its alpha: 0.5 * 255 rounds to
    // 128.
    for (const Color32& corner : quads[0].colors) EXPECT_EQ(corner, (Color32{0, 255, 0, 128}));
    // Bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(quads[1].colors[0], (Color32{255, 0, 0, 128}));
    EXPECT_EQ(quads[1].colors[1], (Color32{255, 255, 0, 128}));
    EXPECT_EQ(quads[1].colors[2], (Color32{255, 128, 0, 128}));
    EXPECT_EQ(quads[1].colors[3], (Color32{128, 0, 0, 128}));
    // The preset is found as "fire" too, so case does not matter in its name. With the tint, (1,
    // 1, 0) times (0, 0, 1) leaves black.
    EXPECT_EQ(quads[2].colors[1], (Color32{0, 0, 0, 128}));  // yellow tinted by blue
    // Presets are registered outside the fixture, so they are cleared here to keep them from later
    // tests.
    ColorGradientPresets::Clear();
}

TEST_F(TextTest, InlineSpritesTakeTheirSubMeshColourAndAtlas) {
    auto atlas = std::make_shared<TextSpriteAsset>();
    atlas->name = "Icons";
    atlas->texture = "Icons Texture";
    // The 64 x 32 area makes the sprite twice as wide as high, which the corner check below relies
    // on.
    atlas->sprites.push_back({"coin", {0, 0}, {64, 32}});
    label->SetText("a<sprite name=\"coin\" color=#FFFFFF00><sprite name=\"missing\">b");
    EXPECT_EQ(Quads().size(), 2u);  // without an atlas no sprite is drawn
    label->SetSpriteAsset(atlas);
    const UiDrawState state = UiDrawState::Capture();
    ASSERT_NE(state.Find(label), nullptr);
    EXPECT_EQ(state.Find(label)->spriteAtlas, "Icons Texture");
    const auto quads = state.GlyphsOf(*state.Find(label));
    // The unknown sprite adds no quad. Quads are grouped by sub-mesh and not by reading order, so
    // the sprite comes last though it stands between a and b.
    ASSERT_EQ(quads.size(), 3u);  // a, b, then the sprite's sub-mesh
    EXPECT_TRUE(quads[2].isSprite);
    // The tag's colour ends in 00, so the sprite is fully transparent yet still has its quad.
    EXPECT_EQ(quads[2].colors[0].a, 0);
    EXPECT_EQ(quads[2].atlasMax, (Vector2{64, 32}));
    const float height = quads[2].corners[1].y - quads[2].corners[0].y;
    EXPECT_NEAR(quads[2].corners[3].x - quads[2].corners[0].x, 2 * height, 1e-3f);
    EXPECT_GT(quads[1].corners[0].x, quads[2].corners[3].x);  // b follows the sprite
}

TEST_F(TextTest, BoundsAndCountFollowTheLaidOutText) {
    EXPECT_EQ(label->characterCount(), 0);
    EXPECT_EQ(label->textBounds().center, (Vector3{0, 0, 0}));  // the rectangle's centre
    EXPECT_EQ(label->textBounds().extents, (Vector3{0, 0, 0}));
    label->SetText("<size=50%>a b</size><space=2em>");
    // The space between the letters counts as a character; the tags, including the 2 em gap, do
    // not.
    EXPECT_EQ(label->characterCount(), 3);
    label->SetAlignment(TextAlignment::MiddleCenter);
    const Bounds bounds = label->textBounds();
    // The gap is 2 * 36 = 72 wide, as the half size has ended before it. Centring the whole line
    // puts the visible glyphs half of that, 36, to the left.
    EXPECT_NEAR(bounds.center.x, -36, 2.0f);  // the trailing 2 em of space count in the centred line
    EXPECT_GT(bounds.extents.x, 0);
    EXPECT_LT(bounds.extents.y, 18);  // glyphs at half the 36 size
}

TEST_F(TextTest, AutoSizingTakesTheLargestSizeThatFits) {
    label->rectTransform()->SetSizeDelta({600, 400});
    // Without wrapping, a long line cannot escape the width by breaking, so the width of 600
    // limits the size.
    label->SetWrap(false);
    label->SetText("a fairly long title");
    label->SetEnableAutoSizing(true);
    label->SetFontSizeMin(10);
    label->SetFontSizeMax(200);
    const float size = label->drawnFontSize();
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 200);
    EXPECT_LE(label->preferredSize().x, 600);
    label->SetText("a");
    EXPECT_FLOAT_EQ(label->drawnFontSize(), 200);
    label->SetText(std::string(500, 'w'));
    // Even the minimum size is too wide for 500 letters; the size stays at 10 and the text
    // overflows.
    EXPECT_FLOAT_EQ(label->drawnFontSize(), 10);
}

TEST_F(TextTest, OutlineOnTheLabelsOwnMaterialGrowsItsQuadsOnlyWhenChanged) {
    label->SetText("a");
    const auto plain = Quads();
    ASSERT_EQ(plain.size(), 1u);
    const std::shared_ptr<Material>& own = label->fontMaterial();
    ASSERT_NE(own, nullptr);
    // The label's material is an instance apart from the font's shared one, so editing it leaves
    // other labels alone.
    EXPECT_NE(own.get(), Font::Default()->material().get());
    EXPECT_EQ(label->material(), own.get());
    own->EnableKeyword(font_material::kOutlineOn);
    own->SetFloat(font_material::kOutlineWidth, 0.5f);
    // The material is edited directly, without a call on the label, and the next capture must
    // still notice it.
    const auto outlined = Quads();
    ASSERT_EQ(outlined.size(), 1u);
    const float pad = 0.5f * font_material::kFieldSpread * label->fontSize();
    EXPECT_FLOAT_EQ(label->meshPadding(), pad);
    // The quad grows outwards by the padding, so its left edge moves left by that much.
    EXPECT_NEAR(plain[0].corners[0].x - outlined[0].corners[0].x, pad, 1e-3f);
    EXPECT_FALSE(Font::Default()->material()->IsKeywordEnabled(font_material::kOutlineOn));
}

TEST_F(TextTest, EscapesAndMarginsShapeTheLines) {
    // The string holds a backslash and the letter n, not a line break; the label turns the pair
    // into one until parsing is switched off.
    label->SetText("one\\ntwo");
    EXPECT_EQ(label->layout().lines.size(), 2u);
    label->SetParseCtrlCharacters(false);
    EXPECT_EQ(label->layout().lines.size(), 1u);
    label->SetMargin({50, 0, 0, 0});
    EXPECT_FLOAT_EQ(label->layout().lines[0].left, 0);  // the box starts after the margin
    const Bounds withMargin = label->textBounds();
    label->SetMargin({0, 0, 0, 0});
    // The text is aligned to the left of its box, so a left margin of 50 moves its centre by the
    // full 50.
    EXPECT_NEAR(withMargin.center.x - label->textBounds().center.x, 50, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
