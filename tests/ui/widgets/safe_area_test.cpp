/*
 * Checks how the canvas scaler and the safe-area adjuster turn screen size, safe area and cutouts
 * into a match value and panel anchors. Rectangles are x, y, width, height in pixels with y
 * counted upwards, and the adjuster expresses insets as fractions of the screen. Some tests pass
 * the sizes in directly, while others set engine::Screen and let the component read it. The panel
 * fixture restores the safe area and cutouts, since Screen keeps them outside any one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/widgets/safe_area/custom_canvas_scaler.h"
#include "ui/widgets/safe_area/ignore_parent_safe_area.h"
#include "ui/widgets/safe_area/safe_area_ui_adjuster.h"

namespace game {
namespace {

TEST(CustomCanvasScalerTest, TheMatchFollowsTheScreensAspect) {
    struct Case {
        engine::Vector2 screen;
        float referenceWidth;
        float match;
    };
    // Height over width is 2.22, 2.16 and 2.33 in turn: the least elongated screen gets 1 and the
    // next one 0.5. The last case also narrows the reference width to 720, so its 0 belongs to
    // both changes together.
    const Case cases[] = {{{1080, 2400}, 1080, 0.5f}, {{1170, 2532}, 1080, 1}, {{1080, 2520}, 720, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CustomCanvasScaler::MatchFor(c.screen, c.referenceWidth), c.match)
            << c.screen.x << "x" << c.screen.y;

    engine::TestHost host;
    engine::Screen::SetResolution(1170, 2532);
    engine::GameObject* canvas = engine::testing::UIBuilder::MakeCanvas("canvas", 0);
    auto* scaler = canvas->AddComponent<CustomCanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // The scaler picks up a new resolution during a frame, so a step has to come between setting
    // the screen and reading the match.
    host.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);
    engine::Screen::SetResolution(1080, 2400);
    host.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f) << "follows a change of the screen";
}

TEST(SafeAreaUsableAreaTest, OnlyCutoutsOfTenPixelsTouchingAnEdgeShrinkTheArea) {
    const engine::Vector2 screen{1080, 2400};
    const engine::Rect whole{0, 0, 1080, 2400};
    struct Case {
        const char* name;
        engine::Rect cutout;
        engine::Rect usable;
    };
    // The notch spans 2316 to 2316 + 84 = 2400, the top edge, so the usable height ends at 2316.
    // The sliver touches the left edge but is only 8 wide, and the last case is large enough but
    // touches no edge; both leave the area whole.
    const Case cases[] = {
        {"top notch", {400, 2316, 280, 84}, {0, 0, 1080, 2316}},
        {"bottom bar", {0, 0, 1080, 40}, {0, 40, 1080, 2360}},
        {"left edge", {0, 900, 30, 200}, {30, 0, 1050, 2400}},
        {"right edge", {1060, 900, 20, 200}, {0, 0, 1060, 2400}},
        {"8 x 200 sliver", {0, 1100, 8, 200}, whole},
        {"mid-screen", {400, 1000, 200, 200}, whole},
    };
    for (const Case& c : cases) {
        const std::vector<engine::Rect> cutouts{c.cutout};
        EXPECT_EQ(SafeAreaUIAdjuster::UsableArea(whole, cutouts, screen), c.usable) << c.name;
    }
}

// A canvas over a 1000 x 2000 screen holding a stretched safe panel.
class SafeAreaPanelTest : public ::testing::Test {
protected:
    SafeAreaPanelTest() {
        engine::GameObject* panelObject = engine::testing::UIBuilder::MakeImage("panel", canvas);
        panel = panelObject->GetComponent<engine::RectTransform>();
        // A bottom anchor other than 0 makes it visible whether a call keeps, replaces or loses
        // the value the panel started with.
        panel->SetAnchorMin({0, 0.05f});
        adjuster = canvas->AddComponent<SafeAreaUIAdjuster>();
        adjuster->rectPanelSafes.emplace_back() = panel;
    }
    ~SafeAreaPanelTest() override {
        engine::Screen::SetSafeArea({0, 0, 1000, 2000});
        engine::Screen::SetCutouts({});
    }

    // Members are built in the order they are declared, so the host exists before MakeCanvas
    // creates the canvas and before the constructor body fills it.
    engine::TestHost host;
    engine::testing::UIBuilder ui;
    engine::GameObject* canvas = engine::testing::UIBuilder::MakeCanvas("canvas", 0);
    engine::RectTransform* panel = nullptr;
    SafeAreaUIAdjuster* adjuster = nullptr;
};

TEST_F(SafeAreaPanelTest, ATopInsetIsSoftenedAndTheBottomInsetHoldsBesideIt) {
    // A notch above and a home indicator below.
    adjuster->ApplySafeArea({0, 96, 1080, 2220}, {1080, 2400});
    // The safe area ends at 96 + 2220 = 2316, so the top inset is 84 / 2400 = 0.035. The default
    // factor lets 0.0105 of it through, three tenths, while the bottom inset stays at its full 96
    // / 2400 = 0.04.
    EXPECT_NEAR(panel->anchorMax().y, 0.9895f, 1e-5f);
    EXPECT_NEAR(panel->anchorMin().y, 0.04f, 1e-6f) << "the home indicator's inset holds under a notch";
    EXPECT_EQ(panel->anchorMax().x, 1);
    EXPECT_EQ(panel->offsetMin(), engine::Vector2(0.0f));
    EXPECT_EQ(panel->offsetMax(), engine::Vector2(0.0f));

    adjuster->notchAdjustmentFactor = 1;
    adjuster->ApplySafeArea({0, 96, 1080, 2220}, {1080, 2400});
    EXPECT_NEAR(panel->anchorMax().y, 0.965f, 1e-5f) << "a factor of one applies the whole top inset";

    // The top anchor returns from 0.965 to 1, so a call does not build on the anchors left by the
    // one before.
    adjuster->ApplySafeArea({0, 120, 1080, 2280}, {1080, 2400});
    EXPECT_EQ(panel->anchorMax().y, 1);
    EXPECT_EQ(panel->anchorMin().y, 0.05f) << "without a top inset the bottom one applies";
}

TEST_F(SafeAreaPanelTest, AScreenWithoutASizeLeavesThePanelsAlone) {
    // Insets are divided by the screen size, and 0 / 0 would put NaN into the anchors.
    adjuster->ApplySafeArea({0, 0, 0, 0}, {0, 0});
    EXPECT_TRUE(std::isfinite(panel->anchorMax().y));
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0, 0.05f));
    EXPECT_EQ(panel->anchorMax(), engine::Vector2(1, 1));
}

TEST_F(SafeAreaPanelTest, AnIgnoringElementCoversTheAreaBeforeTheFitting) {
    engine::Screen::SetSafeArea({0, 0, 1000, 1800});
    adjuster->AdjustForCutouts();
    // The panel must really have shrunk first; otherwise the backdrop would cover the screen
    // without any help from Setup.
    ASSERT_LT(panel->anchorMax().y, 1);
    engine::GameObject* backdrop = engine::testing::UIBuilder::MakeImage("backdrop", panel->gameObject());
    auto* target = backdrop->GetComponent<engine::RectTransform>();
    auto* ignore = backdrop->AddComponent<IgnoreParentSafeArea>();

    ignore->Setup(target, adjuster);
    const engine::Rect covered = target->GetScreenRect();
    EXPECT_NEAR(covered.x, 0, 1e-3f);
    EXPECT_NEAR(covered.y, 0, 1e-3f);
    EXPECT_NEAR(covered.width, 1000, 1e-3f);
    EXPECT_NEAR(covered.height, 2000, 1e-3f);

    // This element hangs directly under the canvas, beside the listed panel, so there is no
    // fitting for it to undo.
    engine::GameObject* outside = engine::testing::UIBuilder::MakeImage("outside", canvas);
    auto* stray = outside->AddComponent<IgnoreParentSafeArea>();
    auto* strayRect = outside->GetComponent<engine::RectTransform>();
    stray->Setup(strayRect, adjuster);
    EXPECT_EQ(strayRect->anchorMin(), engine::Vector2(0.0f)) << "not under a listed panel: its layout stays";
    EXPECT_EQ(strayRect->anchorMax(), engine::Vector2(1.0f));
}

}  // namespace
}  // namespace game
