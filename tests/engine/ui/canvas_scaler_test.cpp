/*
 * Checks how a CanvasScaler turns the screen size into a scale factor, how that factor reaches
 * drawing and hit tests once the host steps, and which safe areas and cutouts Screen accepts. The
 * canvas tests share a host and one canvas. Their numbers rest on a 1000 x 2000 screen until a
 * test sets another resolution.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/test_host.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_draw_state.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_test_scene.h"

namespace engine::testing {
namespace {

class CanvasScalerTest : public ::testing::Test {
protected:
    // Must stay above canvas: members are initialised in order, and the canvas has to be created
    // while a host exists.
    TestHost host;
    UIBuilder ui;
    GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
};

TEST_F(CanvasScalerTest, FactorBlendsTheWidthAndHeightRatiosGeometrically) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    EXPECT_EQ(scaler->ComputeScaleFactor(), 1.0f) << "constant pixel size";
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({500, 500});  // the 1000 x 2000 screen: width x2, height x4
    struct Case {
        float match;
        float factor;
    };
    // The blend is 2^(1 - match) * 4^match: a match of 0.5 gives sqrt(2 * 4), about 2.83. A match
    // of 7 is clamped to 1 and gives 4.
    for (const Case& c : {Case{0, 2}, Case{1, 4}, Case{0.5f, std::sqrt(8.0f)}, Case{7, 4}}) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(), c.factor, 1e-4f) << "match " << c.match;
    }
    scaler->SetReferenceResolution({0, 500});  // refused
    EXPECT_EQ(scaler->referenceResolution(), (Vector2{500, 500}));
}

TEST_F(CanvasScalerTest, FactorScalesTheDrawnRectanglesAndTheHitTestsAndFollowsTheScreen) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Width and height ratios are both 2 here, so the factor is 2 whatever the match.
    scaler->SetReferenceResolution({500, 1000});
    GameObject* button = GameObject::Create("corner");
    button->SetParent(canvas, false);
    auto* rect = button->AddComponent<RectTransform>();
    // Anchors and pivot at (0, 0) pin the rectangle to the canvas origin, so 100 x 50 units become
    // 200 x 100 pixels.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 50});
    auto* image = button->AddComponent<Image>();
    host.Step();

    EXPECT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), (Vector2{500, 1000}));
    EXPECT_EQ(rect->GetScreenRect(), (Rect{0, 0, 200, 100}));
    const UiDrawState state = UiDrawState::Capture();
    ASSERT_NE(state.Find(image), nullptr);
    EXPECT_EQ(CornersBounds(state.Find(image)->corners), (Rect{0, 0, 200, 100}));
    // The point lies inside 200 x 100 but outside the unscaled 100 x 50, so a hit shows that the
    // raycast uses the factor. At factor 1 below, the same point misses.
    EXPECT_EQ(UIRaycaster::RaycastTop({150, 80}), image);

    Screen::SetResolution(500, 1000);
    host.Step();
    EXPECT_EQ(rect->GetScreenRect(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(UIRaycaster::RaycastTop({150, 80}), nullptr);
}

// A subclass choosing its match each frame before the base applies it.
struct HeightMatchingScaler final : CanvasScaler {
    void Update() override {
        SetMatchWidthOrHeight(1);
        CanvasScaler::Update();
    }
};

TEST_F(CanvasScalerTest, SubclassPicksTheMatchBeforeTheBaseApplies) {
    auto* scaler = canvas->AddComponent<HeightMatchingScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The width ratio is 1 and the height ratio 2, so a factor of 2 after a single step shows that
    // the match was set before the base used it.
    scaler->SetReferenceResolution({1000, 1000});
    host.Step();
    EXPECT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    // Disabling the scaler puts the factor back to 1 at once, without another step.
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.0f);
}

TEST(ScreenSafeAreaTest, HostSetsTheSafeAreaAndCutoutsAndBadRectanglesAreRefused) {
    TestHost host;
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
    EXPECT_TRUE(Screen::cutouts().empty());
    Screen::SetSafeArea({0, 0, 1080, 2316});
    // The cutout fills the strip above the safe area: 2316 + 84 = 2400.
    Screen::SetCutouts({{500, 2316, 80, 84}});
    Screen::SetSafeArea({0, 0, std::nanf(""), 10});
    // One bad rectangle refuses the whole list, so the valid first entry is not taken either and
    // the earlier cutout stays.
    Screen::SetCutouts({{0, 0, 10, 10}, {-1, 0, 5, 5}});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2316}));
    ASSERT_EQ(Screen::cutouts().size(), 1u);
    EXPECT_EQ(Screen::cutouts()[0], (Rect{500, 2316, 80, 84}));
}

}  // namespace
}  // namespace engine::testing
