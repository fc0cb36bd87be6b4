/*
 * Checks what UiDrawState::Capture() yields for a scene: which graphics are drawn and in what
 * order, their screen corners, combined colour and glyphs, and which graphic is hit at a point.
 * Tests build a small hierarchy, capture it, and compare the items with values worked out by hand,
 * capturing again after they change the scene. The screen is 1000 by 2000 with y pointing up,
 * which puts its centre, where the sized objects sit, at (500, 1000).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/text/font.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// Corners are compared index by index, so the starting corner and the direction count too; the
// tolerance absorbs float error from the rotations.
void ExpectCorners(const ScreenCorners& actual, const ScreenCorners& expected) {
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

std::vector<std::string> DrawnNames(const UiDrawState& state) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : state.items()) names.push_back(item.graphic->gameObject()->name());
    return names;
}

std::string TopName(Vector2 point) {
    Graphic* top = UIRaycaster::RaycastTop(point);
    return top != nullptr ? top->gameObject()->name() : "nothing";
}

// Unlike the builder's images, which stretch over their parent, this one has a fixed size around
// the parent's centre, so rotating it leaves that centre in place.
GameObject* MakeSizedImage(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* object = GameObject::Create(name);
    object->SetParent(parent, false);
    object->AddComponent<RectTransform>()->SetSizeDelta(size);
    object->AddComponent<Image>();
    return object;
}

class UiDrawStateTest : public ::testing::Test {
protected:
    TestHost host;
    UIBuilder ui;
};

TEST_F(UiDrawStateTest, RotatedAndScaledChildrenAreDrawnAndHitAtTheirTurnedCorners) {
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* panel = MakeSizedImage("panel", canvas, {400, 200});  // pivot at the screen centre
    panel->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 90));
    GameObject* half = UIBuilder::MakeImage("half", panel);
    auto* halfRect = half->GetComponent<RectTransform>();
    halfRect->SetAnchorMin({0.5f, 0});  // the panel's right half, turned to its top
    half->transform()->SetLocalScale({0.5f, 0.5f, 1});

    const UiDrawState state = UiDrawState::Capture();
    ASSERT_EQ(DrawnNames(state), (std::vector<std::string>{"panel", "half"}));
    // Before the turn the corners run bottom left, top left, top right, bottom right. The first is
    // (-200, -100) from the centre; 90 degrees counter-clockwise makes that (100, -200), so it
    // lands at (600, 800).
    ExpectCorners(state.items()[0].corners, {Vector2{600, 800}, {400, 800}, {400, 1200}, {600, 1200}});
    // In the panel's space half covers 0 to 200 by -100 to 100 and shrinks about its own centre to
    // 50 to 150 by -50 to 50. Its first corner (50, -50) turns to (50, 50), giving (550, 1050).
    ExpectCorners(state.items()[1].corners, {Vector2{550, 1050}, {450, 1050}, {450, 1150}, {550, 1150}});
    ExpectCorners(halfRect->GetScreenCorners(), state.items()[1].corners);
    EXPECT_EQ(halfRect->GetScreenRect(), (Rect{450, 1050, 100, 100}));

    struct Probe {
        Vector2 point;
        const char* top;  // nullptr: nothing
    };
    // The last point lies inside the panel's unturned rectangle, x from 300 to 700, but outside
    // the turned one, x from 400 to 600.
    const Probe probes[] = {{{500, 1100}, "half"}, {{500, 900}, "panel"}, {{650, 1000}, nullptr}};
    for (const Probe& probe : probes)
        EXPECT_EQ(TopName(probe.point), probe.top ? probe.top : "nothing")
            << probe.point.x << ", " << probe.point.y;

    // Turned by 45 degrees the square is a diamond: its old corner is out, the tip beyond it in.
    GameObject* diamond = MakeSizedImage("diamond", UIBuilder::MakeCanvas("top", 1), {100, 100});
    diamond->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 45));
    // Half the diagonal is 50 * sqrt(2), about 70.7: an offset of 68 along x is inside, while (45,
    // 45) adds up to 90 and is outside, though within the unturned square.
    EXPECT_EQ(TopName({568, 1000}), "diamond");
    EXPECT_EQ(TopName({545, 1045}), "panel");
}

TEST_F(UiDrawStateTest, ColourAlphaCarriesTheEnabledGroupsAbove) {
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* panel = UIBuilder::MakeImage("panel", canvas);
    GameObject* icon = UIBuilder::MakeImage("icon", panel);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A second group on the same object; if its zero alpha were counted, panel and icon would both
    // come out at 0.
    auto* ignored = panel->AddComponent<CanvasGroup>();
    ignored->SetAlpha(0.0f);
    ignored->SetEnabled(false);
    icon->GetComponent<Image>()->SetColor({1, 0.5f, 0.25f, 0.5f});
    icon->GetComponent<Image>()->SetSprite("coin");
    icon->GetComponent<Image>()->SetFillAmount(0.3f);

    const UiDrawState state = UiDrawState::Capture();
    ASSERT_EQ(DrawnNames(state), (std::vector<std::string>{"panel", "icon"}));
    // 0.5 from the canvas times 0.5 from the panel's own group; the icon's own alpha of 0.5 then
    // halves that to 0.125.
    EXPECT_FLOAT_EQ(state.items()[0].color.a, 0.25f);
    const UiDrawItem& drawn = state.items()[1];
    EXPECT_EQ(drawn.color, (Vector4{1, 0.5f, 0.25f, 0.125f}));
    EXPECT_EQ(drawn.sprite, "coin");
    EXPECT_FLOAT_EQ(drawn.fillAmount, 0.3f);
    EXPECT_FALSE(drawn.clip.has_value());
}

TEST_F(UiDrawStateTest, CanvasOrderThenHierarchyAndOnlyWhatIsShown) {
    GameObject* a = UIBuilder::MakeCanvas("a", 5);
    UIBuilder::MakeImage("a1", a);
    UIBuilder::MakeImage("a2", a);
    UIBuilder::MakeImage("inactive", a)->SetActive(false);
    UIBuilder::MakeImage("switched off", a)->GetComponent<Image>()->SetEnabled(false);
    GameObject* b = UIBuilder::MakeCanvas("b", -10000);
    UIBuilder::MakeImage("b1", b);
    // A nested canvas sorts by its own order: inner has 9 and is drawn after a with 5, even though
    // its parent b has -10000.
    UIBuilder::MakeImage("nested", UIBuilder::MakeCanvas("inner", 9, b));
    GameObject* hidden = UIBuilder::MakeCanvas("hidden", 7);
    UIBuilder::MakeImage("under hidden", hidden);
    hidden->GetComponent<Canvas>()->SetEnabled(false);
    GameObject* loose = GameObject::Create("no canvas");
    UIBuilder::MakeImage("outside", loose);

    EXPECT_EQ(DrawnNames(UiDrawState::Capture()), (std::vector<std::string>{"b1", "a1", "a2", "nested"}));
    a->GetComponent<Canvas>()->SetEnabled(false);
    b->transform()->Find("inner")->gameObject()->SetActive(false);
    EXPECT_EQ(DrawnNames(UiDrawState::Capture()), (std::vector<std::string>{"b1"}));
}

TEST_F(UiDrawStateTest, LabelGlyphsTurnWithTheirRectangle) {
    ASSERT_NE(Font::Default(), nullptr);
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* label = GameObject::Create("label");
    label->SetParent(canvas, false);
    label->AddComponent<RectTransform>()->SetSizeDelta({300, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("A b");

    const UiDrawState upright = UiDrawState::Capture();
    ASSERT_EQ(upright.items().size(), 1u);
    EXPECT_EQ(upright.items()[0].material, Font::Default()->material().get());
    EXPECT_EQ(upright.items()[0].material->mainTexture(), "DejaVuSans Atlas");
    EXPECT_EQ(upright.items()[0].glyphAtlas, &Font::Default()->atlas());
    const std::vector<UiGlyphQuad> before(upright.GlyphsOf(upright.items()[0]).begin(),
                                          upright.GlyphsOf(upright.items()[0]).end());
    ASSERT_EQ(before.size(), 2u);  // the space has no ink
    EXPECT_EQ(UiDrawState::Capture(UiDrawState::Detail::HitTestOnly).items()[0].glyphCount, 0u);

    // Half a turn about the pivot (the screen centre) mirrors every glyph corner through it.
    label->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 180));
    const UiDrawState turned = UiDrawState::Capture();
    const auto after = turned.GlyphsOf(turned.items()[0]);
    ASSERT_EQ(after.size(), before.size());
    const Vector2 centre{500, 1000};
    for (size_t g = 0; g < before.size(); ++g) {
        EXPECT_EQ(after[g].atlasMin, before[g].atlasMin);
        ScreenCorners mirrored;
        // A half turn maps p to 2 * centre - p; a corner at (450, 1020) goes to (550, 980).
        for (size_t i = 0; i < 4; ++i) mirrored[i] = 2.0f * centre - before[g].corners[i];
        ExpectCorners(after[g].corners, mirrored);
    }
}

TEST_F(UiDrawStateTest, LabelIsLaidOutAgainWhenItsRectangleTextOrSizeChanges) {
    ASSERT_NE(Font::Default(), nullptr);
    GameObject* label = GameObject::Create("label");
    label->SetParent(UIBuilder::MakeCanvas("canvas", 0), false);
    auto* rect = label->AddComponent<RectTransform>();
    rect->SetSizeDelta({1000, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("one two");
    const Vector2 wide = text->preferredSize();
    EXPECT_EQ(text->layout().lines.size(), 1u);

    // One unit narrower than the unwrapped text, which is enough to push the second word to a new
    // line.
    rect->SetSizeDelta({wide.x - 1, 100});
    EXPECT_EQ(text->layout().lines.size(), 2u);
    EXPECT_EQ(text->preferredSize().x, wide.x);  // the unwrapped width
    // Three letters in each word; the space between them gives no quad.
    EXPECT_EQ(UiDrawState::Capture().items()[0].glyphCount, 6u);
    text->SetText("one");
    EXPECT_EQ(text->layout().lines.size(), 1u);
    const float one = text->preferredSize().x;
    // Width grows in step with font size, so a doubled width at 72 means the label began at 36.
    text->SetFontSize(72);
    EXPECT_FLOAT_EQ(text->preferredSize().x, 2 * one);
}

}  // namespace
}  // namespace engine::testing
