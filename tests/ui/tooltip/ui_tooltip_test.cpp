/*
 * Shows a tooltip next to a target rectangle and steps time by hand to check where the box and its
 * arrow land and when it disappears. Show() picks a side and position and the box grows; a call to
 * Hide(), a press elsewhere or the auto-hide delay shrinks it again, while HideImmediate() and a
 * deactivated target skip the shrinking. After closing, the object is inactive and the panel is
 * back at full scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A 1000 x 2000 screen, so area coordinates (origin at the screen's centre) are screen points less
// (500, 1000). Frames of 0.05 s.
class UITooltipTest : public ::testing::Test {
protected:
    UITooltipTest() : host(engine::TestHostOptions{.frameSeconds = 0.05f}) {
        engine::Screen::SetResolution(1000, 2000);
        root = GameObject::Create("canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>();
        target = MakeRect("target", root, {100, 100});

        GameObject* object = GameObject::Create("tooltip");
        object->SetActive(false);  // configured before it wakes
        object->SetParent(root, false);
        // Passing the object makes MakeRect add the rectangle to the existing, inactive tooltip
        // instead of creating a new object.
        MakeRect("tooltip", nullptr, {0, 0}, object);
        tooltip = object->AddComponent<UITooltip>();
        tooltip->panel = MakeRect("panel", object, {200, 100});
        tooltip->arrowDown = MakeRect("arrowDown", tooltip->panel->gameObject(), {20, 10});
        tooltip->arrowUp = MakeRect("arrowUp", tooltip->panel->gameObject(), {20, 10});
        // Zero turns hiding by delay off, so the tests that step many frames see the box go only
        // for the reason they set up.
        tooltip->autoHideDelay = 0;
    }

    static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 size,
                                   GameObject* object = nullptr) {
        if (object == nullptr) object = GameObject::Create(name);
        if (parent != nullptr) object->SetParent(parent, false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    // The subtraction moves the origin from the corner of the screen to its centre, where the
    // areas are also centred.
    static Vector2 AreaCenter(const RectTransform& rect) {
        return rect.GetScreenRect().center() - Vector2{500, 1000};
    }

    engine::TestHost host;
    GameObject* root = nullptr;
    RectTransform* target = nullptr;
    UITooltip* tooltip = nullptr;
};

TEST_F(UITooltipTest, PlacementFlipsOnlyToARoomySideAndClampsIntoTheArea) {
    struct Case {
        const char* what;
        Vector2 areaSize, targetAt, panelSize;
        TooltipDirection expected;
        Vector2 center;
    };
    // The room needed is the panel's 100, the gap of 4, half the arrow's 10 and the margin of 16,
    // which makes 125. In the last case the panel is as wide as the area, so no position keeps
    // both margins, and it is centred at 0 instead of following the target to 300.
    const Case cases[] = {
        // 50 above the target; below it goes, 4 + 5 (half the arrow) + 50 under its bottom
        {"no room above", {1000, 2000}, {0, 900}, {200, 100}, TooltipDirection::Down, {0, 850 - 59}},
        // 100 on either side, 125 needed: stays up, clamped 16 inside the top
        {"no room either side", {1000, 300}, {0, 0}, {200, 100}, TooltipDirection::Up, {0, 150 - 16 - 50}},
        {"wider than the area", {1000, 2000}, {300, 0}, {1000, 100}, TooltipDirection::Up, {0, 109}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* area = MakeRect("area", root, c.areaSize);
        tooltip->bounds = area;
        tooltip->panel->SetSizeDelta(c.panelSize);
        target->SetAnchoredPosition(c.targetAt);
        tooltip->Show(target, TooltipDirection::Up);
        // Half a second is enough for the box to finish growing; a rectangle measured earlier
        // would still be scaled down.
        host.Step(10);
        EXPECT_EQ(tooltip->CurrentDirection, c.expected);
        const Vector2 center = AreaCenter(*tooltip->panel);
        EXPECT_NEAR(center.x, c.center.x, 1e-3f);
        EXPECT_NEAR(center.y, c.center.y, 1e-3f);
        // The arrow that points down belongs to a box above its target, so exactly one of the two
        // is active.
        const bool up = c.expected == TooltipDirection::Up;
        EXPECT_EQ(tooltip->arrowDown->gameObject()->activeSelf(), up);
        EXPECT_EQ(tooltip->arrowUp->gameObject()->activeSelf(), !up);
        tooltip->HideImmediate();
    }
}

TEST_F(UITooltipTest, TheArrowStopsItsPaddingAndHalfItsSizeShortOfTheCorner) {
    target->SetAnchoredPosition({-480, 0});
    tooltip->Show(target, TooltipDirection::Up);
    host.Step(10);
    // The box is clamped to x = -500 + 16 + 100; its left edge is at -484.
    EXPECT_NEAR(AreaCenter(*tooltip->panel).x, -384, 1e-3f);
    // The arrow would like to point at the target's centre, -480, but stops at -462: 12 of padding
    // and half its width of 20 from the box's left edge.
    EXPECT_NEAR(AreaCenter(*tooltip->arrowDown).x, -484 + 12 + 10, 1e-3f);
}

TEST_F(UITooltipTest, AHalfGrownBoxHidesInProportionallyLessTime) {
    tooltip->showDuration = 1;
    tooltip->hideDuration = 1;
    tooltip->Show(target, TooltipDirection::Up);
    // The limit of 40 frames is 2 s, twice the time of a full growth, so the wait ends even if the
    // scale never gets there.
    ASSERT_TRUE(host.StepUntil([&] { return tooltip->panel->transform()->localScale().x >= 0.5f; }, 40));
    const float scale = tooltip->panel->transform()->localScale().x;
    tooltip->Hide();
    tooltip->Hide();  // ignored while hiding
    // Shrinking should take the same share of the duration as the scale reached. At 0.5 that is
    // about 10 frames: after 8 the box must still be there, and 5 more must be enough.
    host.Step(static_cast<int>(std::floor(0.8f * scale / 0.05f)));
    EXPECT_TRUE(tooltip->IsShowing());
    host.Step(static_cast<int>(std::ceil(0.4f * scale / 0.05f)) + 1);  // far short of the full 20 frames
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
    // The scale is put back to 1 on closing, so the panel does not stay shrunk while hidden.
    EXPECT_EQ(tooltip->panel->transform()->localScale().x, 1.0f);
}

TEST_F(UITooltipTest, APressOutsideHidesAndAPressOnTheTargetDoesNot) {
    target->SetAnchoredPosition({0, -500});  // screen (450..550, 450..550)
    tooltip->Show(target, TooltipDirection::Up);
    host.Step(10);
    engine::UIInput::PointerDown({500, 500});
    host.Step(10);
    EXPECT_TRUE(tooltip->IsShowing());
    // This point lies outside the target and the box alike; the 10 frames after it leave time for
    // the shrinking.
    engine::UIInput::PointerDown({900, 1900});
    host.Step(10);
    EXPECT_FALSE(tooltip->IsShowing());
}

TEST_F(UITooltipTest, ItHidesByItselfAfterItsDelayOfUnscaledTime) {
    tooltip->autoHideDelay = 2.5f;
    // With the time scale at 0 scaled time stands still, so the growing, the delay and the hiding
    // can only finish if all of them run on unscaled time.
    host.host().SetTimeScale(0);
    tooltip->Show(target, TooltipDirection::Up);
    // The delay counts from the end of the growth: 0.2 + 2.5 = 2.7 s. These 52 frames reach 2.6 s,
    // and the next 8 reach 3 s, past the end of the shrinking.
    host.Step(52);  // grown at 0.2 s, the hide begins at 2.7 s
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_EQ(tooltip->panel->transform()->localScale().x, 1.0f);
    host.Step(8);
    EXPECT_FALSE(tooltip->IsShowing());
}

TEST_F(UITooltipTest, ADeactivatedTargetClosesItAtOnce) {
    tooltip->Show(target, TooltipDirection::Up);
    host.Step(2);  // half grown
    target->gameObject()->SetActive(false);
    // A single frame of 0.05 s must do, so the box is closed without shrinking first. The target
    // is forgotten as well, and the half-grown scale is reset to 1.
    host.Step();
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(tooltip->Target(), nullptr);
    EXPECT_EQ(tooltip->panel->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace game
