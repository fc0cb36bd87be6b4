/*
 * Places rectangles by anchors, pivot, size delta and anchored position, and compares their screen
 * rectangles with values worked out by hand. A table of cases runs through one parameterised test
 * with a child directly under the root canvas, and further tests cover nested parents, scale and
 * the root canvas itself. The expected numbers rest on a screen of 1000 x 2000 with its origin at
 * the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

// The size is the anchors' span of the parent plus sizeDelta, and the pivot point sits at
// anchoredPosition from the pivot's place within that span.
struct RectCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    Rect expected;  // on the 1000 x 2000 screen
};

// In the case with the pivot in the top right corner, the pivot lands at (1000 - 10, 2000 - 20) =
// (990, 1980), and taking off the size gives (890, 1930). In the left half case, the pivot is the
// top left corner at (5, 1995), so a height of 2000 reaches down to -5: nothing is clipped to the
// parent.
const RectCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975, 100, 50}},
    {"centred and moved",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {100, -100},
     {550, 875, 100, 50}},
    {"bottom left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
    {"top right, pivot in its corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {890, 1930, 100, 50}},
    {"top right, centre pivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {950, 1975, 100, 50}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 2000}},
    {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50, 960, 1900}},
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 30}, {0, 30, 1000, 200}},
    {"left half, pivot off centre", {0, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {5, -5}, {5, -5, 500, 2000}},
};

class RectTransformTest : public ::testing::TestWithParam<RectCase> {
protected:
    TestHost host;
    UIBuilder ui;
};

TEST_P(RectTransformTest, PlacesTheRectangleInsideTheRootCanvas) {
    const RectCase& c = GetParam();
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* child = GameObject::Create("child");
    child->SetParent(canvas, false);
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);

    EXPECT_EQ(rect->GetScreenRect(), c.expected);
    const Rect local = rect->rect();
    EXPECT_EQ(local.size(), c.expected.size());
    // In its own space a rectangle has its pivot at the origin, so a 100 x 50 one with pivot (1,
    // 1) starts at (-100, -50), whatever its anchors.
    EXPECT_EQ(local.min(), -c.expected.size() * c.pivot);
}

// GoogleTest takes no spaces or commas in test names, so they turn into underscores: "bottom left"
// runs as bottom_left. Case names must still differ after that.
INSTANTIATE_TEST_SUITE_P(AnchorsAndPivots, RectTransformTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(RectTransformNestingTest, ChildrenFollowTheirParentAndItsScale) {
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    GameObject* panel = GameObject::Create("panel");
    panel->SetParent(canvas, false);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetSizeDelta({400, 400});
    panelRect->SetAnchoredPosition({100, 0});
    GameObject* half = GameObject::Create("half");
    half->SetParent(panel, false);
    auto* halfRect = half->AddComponent<RectTransform>();
    halfRect->SetAnchorMin({0, 0});
    halfRect->SetAnchorMax({0.5f, 1});
    halfRect->SetSizeDelta({0, 0});

    // The pivot is at (500 + 100, 1000), so a 400 x 400 panel starts at (400, 800).
    EXPECT_EQ(panelRect->GetScreenRect(), (Rect{400, 800, 400, 400}));
    EXPECT_EQ(halfRect->GetScreenRect(), (Rect{400, 800, 200, 400}));

    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});  // about the panel's pivot at (600, 1000)
    EXPECT_EQ(panelRect->GetScreenRect(), (Rect{500, 900, 200, 200}));
    // The child shrinks about the panel's pivot, not its own: its left edge goes from 200 left of
    // x = 600 to 100 left of it.
    EXPECT_EQ(halfRect->GetScreenRect(), (Rect{500, 900, 100, 200}));
    EXPECT_EQ(halfRect->rect().size(), (Vector2{200, 400}));  // its own space is not scaled
}

TEST(RectTransformNestingTest, RootCanvasCoversTheScreenWhateverItsFields) {
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    auto* rect = canvas->GetComponent<RectTransform>();
    rect->SetSizeDelta({5, 5});
    rect->SetAnchoredPosition({300, 300});
    EXPECT_EQ(rect->GetScreenRect(), (Rect{0, 0, 1000, 2000}));
    Screen::SetResolution(800, 600);
    // The new resolution shows at once, without a frame in between.
    EXPECT_EQ(rect->GetScreenRect(), (Rect{0, 0, 800, 600}));
}

}  // namespace
}  // namespace engine::testing
