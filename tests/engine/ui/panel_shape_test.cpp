/*
 * Builds the triangles of a panel with rounded corners, border and shadow, then samples them at
 * chosen points instead of comparing vertices. AppendPanelTriangles fills a vector, and DrawnAt
 * plays the part of a painter on it, giving the colour of the topmost triangle over a point. The
 * tests therefore depend on the order in which shadow, border and fill are appended, but not on
 * how the shape is cut up.
 */
#include "engine/ui/panel_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/fx/color32.h"

namespace engine {
namespace {

// The colour of the last triangle holding the point (the one drawn over the others), none when no triangle
// does.
std::optional<Color32> DrawnAt(const std::vector<UiVertex>& triangles, Vector2 point) {
    std::optional<Color32> drawn;
    // Twice the signed area of a, b, p: positive when p lies left of the line from a to b,
    // negative when right, zero when on it.
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a{triangles[i].position.x, triangles[i].position.y};
        const Vector2 b{triangles[i + 1].position.x, triangles[i + 1].position.y};
        const Vector2 c{triangles[i + 2].position.x, triangles[i + 2].position.y};
        const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
        // Either winding is accepted, and a point on an edge counts as inside.
        const bool inside = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
        // Three zeros mean a triangle collapsed onto a line through the point, which covers
        // nothing. Later hits overwrite earlier ones, so the last drawn wins.
        if (inside && !(ab == 0 && bc == 0 && ca == 0)) drawn = triangles[i].color;
    }
    return drawn;
}

constexpr Vector4 kFill{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Vector4 kBorder{1, 1, 1, 1};
constexpr Vector4 kShadow{0, 0, 0, 0.6f};
const Rect kArea{-50, -25, 100, 50};

TEST(PanelShapeTest, RoundedCornersLeaveTheCornersOutAndTheBorderRunsInsideTheEdge) {
    PanelShape shape;
    EXPECT_TRUE(shape.IsPlain());
    shape.cornerRadius = 12;
    shape.borderWidth = 3;
    shape.borderColor = kBorder;
    std::vector<UiVertex> triangles;
    AppendPanelTriangles(shape, kArea, kFill, triangles);

    // The corner's arc has its centre at (-38, -13), and this point is about 15.6 away from it,
    // beyond the radius of 12.
    EXPECT_FALSE(DrawnAt(triangles, {-49, -24})) << "the rounded corner leaves its tip out";
    EXPECT_EQ(DrawnAt(triangles, {0, 0}), Color32::From(kFill));
    EXPECT_EQ(DrawnAt(triangles, {0, 23.5f}), Color32::From(kBorder)) << "inside the top edge";
    EXPECT_EQ(DrawnAt(triangles, {-48.5f, 0}), Color32::From(kBorder)) << "inside the left edge";
    // The top edge is at 25, so this is 5 inside it, past the border's 3.
    EXPECT_EQ(DrawnAt(triangles, {0, 20}), Color32::From(kFill)) << "past the border's width";
    EXPECT_FALSE(DrawnAt(triangles, {0, 26})) << "nothing outside without a shadow";
    for (const UiVertex& vertex : triangles) {
        EXPECT_GE(vertex.uv0.x, -1e-5f);
        EXPECT_LE(vertex.uv0.y, 1 + 1e-5f);
    }
}

TEST(PanelShapeTest, TheShadowLiesOffsetBeneathAndFadesWithThePanel) {
    PanelShape shape;
    shape.cornerRadius = 8;
    shape.shadowColor = kShadow;
    shape.shadowOffset = {0, -6};
    shape.shadowSoftness = 6;
    Vector4 halfFaded = kFill;
    halfFaded.w = 0.5f;
    std::vector<UiVertex> triangles;
    AppendPanelTriangles(shape, kArea, halfFaded, triangles);

    const std::optional<Color32> below = DrawnAt(triangles, {0, -30});
    ASSERT_TRUE(below) << "the shadow shows under the bottom edge";
    // DrawnAt gives one triangle's own alpha, not the blended sum of the layers above each other:
    // 0.6 * 0.5 / 3 = 0.1.
    EXPECT_EQ(below->a, Color32::From({0, 0, 0, 0.6f * 0.5f / 3}).a) << "one layer's share, faded";
    // The shifted top edge is at 25 - 6 = 19, and even the full softness of 6 takes it no further
    // than 25.
    EXPECT_FALSE(DrawnAt(triangles, {0, 27})) << "offset downwards, it does not reach above the top";
    EXPECT_EQ(DrawnAt(triangles, {0, 0}), Color32::From(halfFaded)) << "the fill is drawn last";
}

TEST(PanelShapeTest, AnOversizedRadiusIsClampedAndAnAreaWithoutSizeDrawsNothing) {
    PanelShape shape;
    shape.cornerRadius = 1000;
    std::vector<UiVertex> triangles;
    AppendPanelTriangles(shape, kArea, kFill, triangles);
    ASSERT_FALSE(triangles.empty());
    for (const UiVertex& vertex : triangles) {
        EXPECT_GE(vertex.position.x, kArea.x - 1e-3f);
        EXPECT_LE(vertex.position.y, kArea.y + kArea.height + 1e-3f);
    }
    EXPECT_TRUE(DrawnAt(triangles, {0, 0})) << "a pill, not nothing";

    // The vector still holds the pill's triangles, which would make the check for emptiness fail.
    triangles.clear();
    AppendPanelTriangles(shape, {0, 0, 0, 40}, kFill, triangles);
    EXPECT_TRUE(triangles.empty());
}

}  // namespace
}  // namespace engine
