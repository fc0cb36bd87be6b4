/*
 * Bends the text of a label along an arc and compares the drawn glyph corners with those of the
 * straight text. Tests usually take the straight quads first, add the curve component, then
 * capture the drawing again, since changes show only in a new capture. The arc's radius follows
 * from the spanned width and the angle, and the tilt of a glyph from its distance to the apex. An
 * image covers the general mesh path, and a separate test applies the colour gradient straight to
 * a vertex list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "ui/text/curved_text.h"
#include "ui/text/horizontal_gradient_renderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::UiGlyphQuad;
using engine::Vector2;

float Length(Vector2 a, Vector2 b) {
    return glm::length(b - a);
}

// The angle of a quad's bottom edge, in radians.
float Tilt(const UiGlyphQuad& quad) {
    // Corners run bottom left, top left, top right, bottom right, so 0 to 3 is the bottom edge. A
    // level edge gives 0, and one that drops to the right gives a negative angle.
    const Vector2 edge = quad.corners[3] - quad.corners[0];
    return std::atan2(edge.y, edge.x);
}

class CurvedTextTest : public ::testing::Test {
protected:
    // The setup is here and not in a constructor because ASSERT macros return from the function
    // they are in, which a constructor does not allow.
    void SetUp() override {
        ASSERT_NE(engine::Font::Default(), nullptr);
        // A width of 1000 puts the centred label's apex at x = 500, the value the tilt check
        // relies on.
        engine::Screen::SetResolution(1000, 2000);
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        object = GameObject::Create("label");
        object->SetParent(canvas, false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 200});
        label = object->AddComponent<engine::Text>();
        label->SetText("HELLO");
        label->SetAlignment(engine::TextAlignment::MiddleCenter);
    }

    // Captures anew on every call and copies the quads out, because the captured state ends with
    // the function. The label must be among the drawn items.
    std::vector<UiGlyphQuad> Quads() {
        const engine::UiDrawState state = engine::UiDrawState::Capture();
        const auto glyphs = state.GlyphsOf(*state.Find(label));
        return {glyphs.begin(), glyphs.end()};
    }

    // Adds a new component on each call, so a test calls it once and changes the returned curve
    // afterwards.
    CurvedText* Curve(float angle, BendMode mode = BendMode::Rigid, ArcSpan span = ArcSpan::TextWidth) {
        auto* curve = object->AddComponent<CurvedText>();
        curve->SetMode(mode);
        curve->SetSpan(span);
        curve->SetArcAngle(angle);
        return curve;
    }

    engine::TestHost host;
    GameObject* canvas = nullptr;
    GameObject* object = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CurvedTextTest, NoAngleLeavesTheTextStraightAndDisablingStraightensIt) {
    const auto straight = Quads();
    ASSERT_EQ(straight.size(), 5u);
    CurvedText* curve = Curve(0);
    // The last letter lies far from the apex and so moves clearly when bent; the middle one would
    // hardly change.
    EXPECT_EQ(Quads()[4].corners, straight[4].corners);
    curve->SetArcAngle(90);
    EXPECT_NE(Quads()[4].corners, straight[4].corners);
    curve->SetEnabled(false);
    EXPECT_EQ(Quads()[4].corners, straight[4].corners);
}

TEST_F(CurvedTextTest, AHalfCircleOverTheTextWidthHasItsWidthOverPiAsRadius) {
    const auto straight = Quads();
    CurvedText* curve = Curve(180);
    const auto quads = Quads();
    const CurvedText::Arc& arc = curve->lastArc();
    // Radius is width over angle in radians, and 180 degrees is pi: a text 300 wide would get a
    // radius of about 95.5.
    EXPECT_NEAR(arc.radius, (arc.right - arc.left) / std::numbers::pi_v<float>, 1e-3f);
    EXPECT_NEAR(arc.right - arc.left, straight.back().corners[3].x - straight.front().corners[0].x, 1e-3f);
    // Each glyph turns by its distance from the apex (the screen's centre) along the arc over the radius.
    for (size_t g = 0; g < quads.size(); ++g) {
        const float middle = (straight[g].corners[0].x + straight[g].corners[3].x) / 2;
        // The minus sign makes glyphs right of the apex lean down to the right. At the arc's end
        // the distance is half the width, which gives pi / 2, a quarter turn.
        EXPECT_NEAR(Tilt(quads[g]), -(middle - 500) / arc.radius, 1e-3f) << "glyph " << g;
    }
}

TEST_F(CurvedTextTest, RigidBendsKeepEachGlyphsShapeAndWarpsWidenTheirTops) {
    const auto straight = Quads();
    CurvedText* curve = Curve(120);
    const auto rigid = Quads();
    ASSERT_EQ(rigid.size(), straight.size());
    for (size_t g = 0; g < rigid.size(); ++g) {
        for (size_t i = 0; i < 4; ++i) {
            // The modulo closes the outline, so the edge from corner 3 back to corner 0 is
            // compared too.
            EXPECT_NEAR(Length(rigid[g].corners[i], rigid[g].corners[(i + 1) % 4]),
                        Length(straight[g].corners[i], straight[g].corners[(i + 1) % 4]), 1e-2f)
                << "glyph " << g << " edge " << i;
        }
    }
    curve->SetMode(BendMode::Warp);
    for (const UiGlyphQuad& quad : Quads()) {
        // A warp moves each corner by itself, and the top edge lies further from the arc's centre
        // than the bottom one, so it is stretched more.
        EXPECT_GT(Length(quad.corners[1], quad.corners[2]), Length(quad.corners[0], quad.corners[3]));
    }
}

TEST_F(CurvedTextTest, AShortWordInAWideRectangleUsesOnlyPartOfTheArc) {
    CurvedText* curve = Curve(90, BendMode::Rigid, ArcSpan::TextWidth);
    const float overText = Tilt(Quads().back());
    curve->SetSpan(ArcSpan::RectWidth);
    const float overRect = Tilt(Quads().back());
    EXPECT_LT(overText, 0);
    EXPECT_LT(overRect, 0);
    // Over the 800-wide rectangle the radius is 800 / (pi / 2), about 509, whatever the word's
    // width. The tilt shrinks by text width over 800, so this holds while the word takes up less
    // than half the rectangle.
    EXPECT_LT(std::abs(overRect), std::abs(overText) / 2);
}

TEST_F(CurvedTextTest, OtherGraphicsBendTheirMeshAsQuadsOfSix) {
    GameObject* picture = GameObject::Create("picture");
    picture->SetParent(canvas, false);
    picture->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    picture->AddComponent<engine::Image>();
    auto* curve = picture->AddComponent<CurvedText>();
    curve->SetMode(BendMode::Warp);
    const engine::UiDrawState state = engine::UiDrawState::Capture();
    // The picture was added to the canvas last, so its item comes last in the drawing.
    const auto mesh = state.items().back().mesh;
    ASSERT_EQ(mesh.size(), 6u);
    // Warped: the top corners spread wider than the bottom ones and drop at the sides.
    EXPECT_GT(mesh[2].position.x - mesh[1].position.x, 200.0f);
    EXPECT_LT(mesh[2].position.y, 50.0f);
    // No angle is set in this test, so 60 degrees is the component's default, and the radius comes
    // to about 191.
    EXPECT_NEAR(curve->lastArc().radius, 200 / (60 * std::numbers::pi_v<float> / 180), 1e-2f);
}

TEST(HorizontalGradientRendererTest, ColoursRunFromLeftToRightAndOneColumnTakesTheLeftColour) {
    engine::TestHost host;
    GameObject* object = GameObject::Create("bar");
    auto* gradient = object->AddComponent<HorizontalGradientRenderer>();
    gradient->leftColor = {0, 0, 0, 0};
    gradient->rightColor = {255, 101, 10, 255};
    std::vector<engine::UiVertex> mesh(3);
    mesh[0].position.x = -10;
    mesh[1].position.x = 0;
    mesh[2].position.x = 10;
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, (engine::Color32{0, 0, 0, 0}));
    // The middle vertex is half-way: 255, 101 and 10 halve to 127.5, 50.5 and 5. Rounding would
    // give 128 and 51 and fail here.
    EXPECT_EQ(mesh[1].color, (engine::Color32{127, 50, 5, 127}));  // truncated
    EXPECT_EQ(mesh[2].color, (engine::Color32{255, 101, 10, 255}));
    // With all vertices in one column the width is zero and there is no position to divide by it.
    // The old colours also have to be overwritten, since the last vertex still carries the right
    // one.
    for (auto& vertex : mesh) vertex.position.x = 4;
    gradient->ModifyMesh(mesh);
    for (const auto& vertex : mesh) EXPECT_EQ(vertex.color, gradient->leftColor);
}

}  // namespace
}  // namespace game
