/*
 * Builds a styled title on a canvas and checks the label copies that TMPTitleStyle creates as its
 * children, from their offsets and markup to the glyph colours in the captured draw state. The
 * label itself is the bottom back layer; above it come one copy for each entry of _layersAbove and
 * then the shine copy with a material of its own. Copies are made when the style is enabled,
 * follow the label during frame steps, and go away when it is disabled. The later tests change the
 * label, add a curve, run the shine or clone the object, and look at the same copies again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/text/color_gradient.h"
#include "engine/text/font_material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_draw_state.h"
#include "ui/text/curved_text.h"
#include "ui/text/tmp_title_style.h"

namespace game {
namespace {

using engine::GameObject;

// Returns the names in sibling order, which lets a single comparison check the number of copies as
// well as their stacking.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    const engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        names.push_back(transform->GetChild(i)->gameObject()->name());
    return names;
}

// A title of two back layers (one lifted edge) under a face layer and a shine copy, on a 72 size label
// whose offsets were authored at 36.
class TitleCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test body be skipped, so no test goes on to measure
        // glyphs without a font.
        ASSERT_NE(engine::Font::Default(), nullptr);
        engine::Screen::SetResolution(1000, 2000);
        // The shine copy needs a shader under this name. It is registered by hand because the
        // fixture does not load the content folder.
        engine::Shader::Register(std::make_shared<const engine::Shader>(
            engine::font_material::kShineShaderName, std::vector<std::string>{"_ShineProgress"}));
        engine::ColorGradientPresets::Register(
            {"Gold", {1, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}});
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        object = GameObject::Create("title");
        object->SetParent(canvas, false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 300});
        label = object->AddComponent<engine::Text>();
        label->SetText("GRAND PRIZE");
        label->SetFontSize(72);
        style = object->AddComponent<TMPTitleStyle>();
        // The style is switched off while its fields are filled in and switched on at the end, so
        // the copies are built from the complete settings and the shine starts with this delay and
        // duration.
        style->SetEnabled(false);
        LineStyle line;
        line.gradient = "Gold";
        line.backTint = {1, 0, 0, 1};
        style->_lines = {line};
        // Offsets are multiplied by font size over reference size, here 72 / 36 = 2.
        style->_offsetReferenceSize = 36;
        style->_layersAbove = {LayerStyle{nullptr, false, {1, 1, 1, 0.5f}, {0, -3}},
                               LayerStyle{nullptr, true, {1, 1, 1, 1}, {0, 2}}};
        style->_shine.enabled = true;
        style->_shine.loop = false;
        style->_shine.startDelay = 0.5f;
        style->_shine.duration = 1.0f;
        style->SetEnabled(true);
    }

    // Takes the label out of the style's handle. at() throws if there is no copy k, so a missing
    // copy fails the test instead of reading past the end.
    engine::Text* Copy(size_t k) { return style->layerLabels().at(k).Get(); }

    engine::TestHost host;
    GameObject* object = nullptr;
    engine::Text* label = nullptr;
    TMPTitleStyle* style = nullptr;
};

TEST_F(TitleCopiesTest, CopiesAreMadeInOrderWithScaledOffsetsAndTheirOwnStyling) {
    EXPECT_EQ(ChildNames(*object),
              (std::vector<std::string>{"~TitleLayer0", "~TitleLayer1", "~TitleLayerShine"}));
    ASSERT_EQ(style->layerLabels().size(), 3u);
    EXPECT_EQ(style->ShineLayerIndex(), 2);
    // Equal minimum and maximum offsets mean that the copy is stretched over the label's rectangle
    // and only moved, not resized: -3 * 2 = -6 on both.
    EXPECT_EQ(Copy(0)->rectTransform()->offsetMin(), (engine::Vector2{0, -6}));
    EXPECT_EQ(Copy(0)->rectTransform()->offsetMax(), (engine::Vector2{0, -6}));
    EXPECT_EQ(Copy(1)->rectTransform()->offsetMin(), (engine::Vector2{0, 4}));
    EXPECT_EQ(Copy(2)->rectTransform()->offsetMin(), (engine::Vector2{0, 4}));  // the face's offset
    EXPECT_EQ(Copy(2)->fontSharedMaterial(), style->shineMaterial());
    EXPECT_EQ(style->shineMaterial()->name(), "TMPTitleShine (Instance)");
    EXPECT_FLOAT_EQ(Copy(0)->fontSize(), 72);
    EXPECT_FALSE(Copy(0)->raycastTarget());
    // The markup lives in the preprocessor alone. The text property of the label and of its copies
    // stays the plain title, so other code can read and set it without meeting tags.
    EXPECT_EQ(label->text(), "GRAND PRIZE");
    EXPECT_EQ(Copy(1)->text(), "GRAND PRIZE");
    // The label is a back layer, so both halves of the split title carry the red tint and a tinted
    // gradient. The single LineStyle serves both lines, and the line height and spacing are the
    // style's defaults, which the fixture leaves alone.
    EXPECT_EQ(label->textPreprocessor()->PreprocessText("A B"),
              "<line-height=85%><cspace=-0.02em><color=#FF0000>"
              "<gradient=\"Gold\" tint=1>A</gradient></color>\n"
              "<color=#FF0000><gradient=\"Gold\" tint=1>B</gradient>"
              "</color></cspace></line-height>");
    EXPECT_EQ(Copy(1)->textPreprocessor()->PreprocessText("A"),
              "<line-height=85%><cspace=-0.02em><gradient=\"Gold\">A</gradient></cspace></line-height>");
}

TEST_F(TitleCopiesTest, TheDrawStateHoldsTheCopiesAboveTheLabelEachTintedAsStyled) {
    const engine::UiDrawState state = engine::UiDrawState::Capture();
    ASSERT_EQ(state.items().size(), 4u);
    EXPECT_EQ(state.items()[0].graphic, label);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(state.items()[k + 1].graphic, Copy(k));
    const auto back = state.GlyphsOf(state.items()[1]);
    const auto face = state.GlyphsOf(state.items()[2]);
    // The title has 11 characters, but the line feed that replaced its space has no glyph, which
    // leaves 10.
    ASSERT_EQ(back.size(), 10u);
    ASSERT_EQ(face.size(), 10u);
    // The back layer: red through its tinted gradient, at the copy's half alpha.
    EXPECT_EQ(back[0].colors[1], (engine::Color32{255, 0, 0, 128}));
    // The tint multiplies the gradient: red times yellow and red times orange both lose their
    // green and give pure red, so the upper and lower corners match here although they differ on
    // the face. The alpha of 0.5 becomes 128.
    EXPECT_EQ(back[0].colors[0], (engine::Color32{255, 0, 0, 128}));
    // The face layer: the gradient's corners.
    EXPECT_EQ(face[0].colors[1], (engine::Color32{255, 255, 0, 255}));
    EXPECT_EQ(face[0].colors[0], (engine::Color32{255, 128, 0, 255}));
    EXPECT_EQ(state.items()[3].material, style->shineMaterial().get());
    // Offsets of 2 and -3 at the reference size become 4 and -6 at 72.
    EXPECT_NEAR(face[0].corners[0].y - back[0].corners[0].y, 10.0f, 1e-3f);
}

TEST_F(TitleCopiesTest, CopiesFollowTheLabelOnlyWhenItsLayoutInputsChange) {
    // This step lets the style take in what SetUp changed; otherwise the next one could still see
    // a difference and overwrite the stale text.
    host.Step();
    Copy(1)->SetText("stale");
    host.Step();
    EXPECT_EQ(Copy(1)->text(), "stale");  // nothing of the label changed
    // A change of colour alone is enough to synchronise the copies, and that pass brings the text
    // back too.
    label->SetColor({1, 1, 1, 0.9f});
    host.Step();
    EXPECT_EQ(Copy(1)->text(), "GRAND PRIZE");
    label->SetText("BIG WIN");
    host.Step();
    EXPECT_EQ(Copy(0)->text(), "BIG WIN");
}

TEST_F(TitleCopiesTest, CurvesAreCopiedOntoEveryCopy) {
    auto* curve = object->AddComponent<CurvedText>();
    curve->SetArcAngle(45);
    curve->SetMode(BendMode::Warp);
    // The curve arrives after the copies were built, so Refresh() is called to hand its angle and
    // mode on to them.
    style->Refresh();
    for (size_t k = 0; k < 3; ++k) {
        const auto* copied = Copy(k)->gameObject()->GetComponent<CurvedText>();
        ASSERT_NE(copied, nullptr);
        EXPECT_FLOAT_EQ(copied->ArcAngle(), 45);
        EXPECT_EQ(copied->Mode(), BendMode::Warp);
    }
}

TEST_F(TitleCopiesTest, DisablingRestoresThePlainLabelWithEveryCopyGone) {
    const int styledCount = label->characterCount();
    style->SetEnabled(false);
    EXPECT_EQ(label->textPreprocessor(), nullptr);
    EXPECT_TRUE(style->layerLabels().empty());
    // The style forgets its labels at once, but the child list is examined only after a frame has
    // passed.
    host.Step();
    EXPECT_TRUE(ChildNames(*object).empty());
    EXPECT_EQ(label->characterCount(), 11);
    EXPECT_EQ(styledCount, 11);  // the split's space became a line feed
    ASSERT_EQ(engine::UiDrawState::Capture().items().size(), 1u);
    style->SetEnabled(true);
    EXPECT_EQ(ChildNames(*object).size(), 3u);
}

TEST_F(TitleCopiesTest, AShineWithoutLoopSweepsOnceAfterItsDelayAndRestsAtZero) {
    const auto progress = [&] { return style->shineMaterial()->GetFloat("_ShineProgress"); };
    ASSERT_TRUE(style->shinePlaying());
    std::vector<float> seen;
    // The delay of 0.5 s and the sweep of 1 s need about 90 frames at 60 per second. The limit of
    // 120 ends the loop if the shine never stops, and the check after it then fails.
    for (int frame = 0; frame < 120 && style->shinePlaying(); ++frame) {
        host.Step();
        seen.push_back(progress());
    }
    EXPECT_FALSE(style->shinePlaying());
    EXPECT_FLOAT_EQ(progress(), 0);
    float highest = 0;
    for (const float value : seen) highest = std::max(highest, value);
    EXPECT_GT(highest, 0.5f);
    // The shader registered in SetUp does not declare this property, so it must have been set on
    // the material by the style.
    EXPECT_TRUE(style->shineMaterial()->HasProperty("_ShineCenter"));
}

TEST_F(TitleCopiesTest, ACloneMakesCopiesOfItsOwnAndLeavesTheOriginalsAlone) {
    object->AddComponent<CurvedText>()->SetArcAngle(30);
    GameObject* clone = engine::Instantiate(*object, object->transform()->parent());
    auto* cloned = clone->GetComponent<TMPTitleStyle>();
    ASSERT_NE(cloned, nullptr);
    ASSERT_NE(clone->GetComponent<CurvedText>(), nullptr);
    EXPECT_FLOAT_EQ(clone->GetComponent<CurvedText>()->ArcAngle(), 30);
    ASSERT_EQ(cloned->layerLabels().size(), 3u);
    EXPECT_EQ(cloned->layerLabels()[0]->gameObject()->transform()->parent(), clone->transform());
    EXPECT_NE(cloned->shineMaterial(), style->shineMaterial());
    host.Step();
    // Exactly three children may remain after the step: layer copies duplicated along with the
    // original object must not pile up next to those the clone makes for itself.
    EXPECT_EQ(ChildNames(*clone),
              (std::vector<std::string>{"~TitleLayer0", "~TitleLayer1", "~TitleLayerShine"}));
    EXPECT_EQ(ChildNames(*object),
              (std::vector<std::string>{"~TitleLayer0", "~TitleLayer1", "~TitleLayerShine"}));
    EXPECT_TRUE(Copy(0) != nullptr && Copy(2) != nullptr);
    // The clone's clean-up must reach only its own objects; the original's labels and shine
    // material have to outlive it.
    EXPECT_FALSE(style->shineMaterial()->IsDestroyed());
}

}  // namespace
}  // namespace game
