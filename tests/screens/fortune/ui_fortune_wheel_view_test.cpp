// The Fortune wheel on the shipped main screen over the real service: the circle layout, slot angles
// measured from the widgets, turns that stop with the picked widget under the pointer, the blocker key,
// spins with their popup and the buttons' reports.
#include "screens/fortune/ui_fortune_wheel_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "screens/fortune/fortune_screen_fixture.h"

namespace game {
namespace {

// Averages the four screen corners, which gives the middle of the rect at any rotation and with
// any pivot; an anchored position would not follow the turning wheel.
engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
    engine::Vector2 sum{0.0f};
    for (const engine::Vector2 corner : rect.GetScreenCorners()) sum += corner;
    return sum * 0.25f;
}

// In degrees and read back in the range 0 to 360: a widget turned by -22.5 compares as 337.5,
// which is why the expected rotations below are written as 360 minus an angle.
float RotationZ(const engine::Transform& transform) {
    return engine::VectorMath::EulerAngles(transform.localRotation()).z;
}

// The screen opens lazily, on the first call of Wheel() or of a helper that uses it, so a test can
// still change the config before the widgets are laid out.
class UIFortuneWheelViewTest : public testing::FortuneScreenTest {
protected:
    // Opens the screen once and hands out the same wheel afterwards. Config edits meant for the
    // first layout have to come before this call.
    UIFortuneWheelView& Wheel() {
        if (screen == nullptr) screen = Open();
        return *screen->wheelView.Get();
    }
    // Looks the widget up through slotViews, so the index is the slot number the wheel itself
    // uses; it must be below the number of widgets, as nothing checks it here.
    engine::RectTransform& Widget(int i) {
        return *Wheel()
                    .slotViews[static_cast<size_t>(i)]
                    ->gameObject()
                    ->GetComponent<engine::RectTransform>();
    }
    // The rotation of the turning root alone, in the same 0 to 360 range as GetSlotAlignment, so
    // the two compare directly after a turn.
    float WheelAngle() { return RotationZ(*Wheel().wheelRoot->transform()); }
    // Waits for both signs of a turn, since AnimateToSlot is also called without Spin. Gives up
    // after 600 frames and returns false, so callers assert the result before they read a resting
    // angle.
    bool StepUntilStill() {
        return host_.StepUntil([this] { return !BlockerHeld() && !Wheel().IsSpinning(); }, 600);
    }
    // Keeps the popup's own order, which lets a test compare it with the order of the rolls. No
    // popup, or one without data yet, gives an empty list.
    std::vector<int> PopupQuantities() const {
        std::vector<int> shown;
        if (UIPopupRewardLayer* popup = scene.RewardPopup(); popup != nullptr && popup->data())
            for (const RewardItemPtr& reward : popup->data()->RewardItems) shown.push_back(reward->Quantity);
        return shown;
    }

    UIFortuneLayer* screen = nullptr;
};

// Slot i sits 22.5 + 45 * i degrees clockwise from the top on a radius of 200. Slot 0: x = 200 *
// sin 22.5 = 76.54, y = 200 * cos 22.5 = 184.78. The widget leans by the same angle, and turning
// the wheel by that angle brings it to the top, so the alignment equals it.
TEST_F(UIFortuneWheelViewTest, EightSlotsSitOnTheDefaultCircleAndAlignAtTheirMeasuredAngles) {
    const struct {
        int slot;
        engine::Vector2 position;
        float rotation;
        float alignment;
    } cases[] = {{0, {76.54f, 184.78f}, 360.0f - 22.5f, 22.5f},
                 {1, {184.78f, 76.54f}, 360.0f - 67.5f, 67.5f},
                 {2, {184.78f, -76.54f}, 360.0f - 112.5f, 112.5f},
                 {4, {-76.54f, -184.78f}, 360.0f - 202.5f, 202.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_NEAR(Widget(c.slot).anchoredPosition().x, c.position.x, 0.01f);
        EXPECT_NEAR(Widget(c.slot).anchoredPosition().y, c.position.y, 0.01f);
        EXPECT_NEAR(RotationZ(*Widget(c.slot).transform()), c.rotation, 0.01f);
        EXPECT_NEAR(Wheel().GetSlotAlignment(c.slot), c.alignment, 0.01f);
    }
    // The root is turned between two measurements; an alignment taken in screen space would shift
    // with these 123 degrees.
    Wheel().SetWheelAngle(123.0f);
    EXPECT_NEAR(Wheel().GetSlotAlignment(0), 22.5f, 0.01f) << "measured in the wheel's own frame";
}

TEST_F(UIFortuneWheelViewTest, SixSlotsOnEightWidgetsSitSixtyDegreesApartAndHideTheRest) {
    // Changed before the first call of Wheel(), so the screen is laid out from six slots at once.
    FortuneSlotList& slots = config->EquipmentFortune->Records[0]->Slots;
    slots.resize(6);
    // The resize drops slot 7, the one special slot of the record, and a record without one is
    // refused as InvalidConfig; the last remaining slot takes the role.
    slots[5]->IsSpecial = true;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Wheel().slotViews[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 6);
    for (int i = 0; i < 6; ++i) {
        // Measured counterclockwise from the x axis: slot 0 at 67.5 is again 22.5 degrees right of
        // the top, slot 1 follows at 7.5, a step of 360 / 6.
        const float angle = (67.5f - 60.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        EXPECT_NEAR(Widget(i).anchoredPosition().x, 200.0f * std::cos(angle), 0.01f) << i;
        EXPECT_NEAR(Widget(i).anchoredPosition().y, 200.0f * std::sin(angle), 0.01f) << i;
    }
    EXPECT_NEAR(Wheel().GetSlotAlignment(1) - Wheel().GetSlotAlignment(0), 60.0f, 0.01f);
}

TEST_F(UIFortuneWheelViewTest, AWidgetAlreadyInPlaceIsNotWrittenAgain) {
    const FortuneSO* data = service->GetData(FortuneType::Equipment);
    engine::RectTransform& widget = Widget(0);
    // Offsets small enough to count as in place, yet large enough to be lost if Refresh wrote the
    // exact value; that is why the checks below use exact equality.
    const engine::Vector2 nudged = widget.anchoredPosition() + engine::Vector2{0.005f, 0.0f};
    const engine::Quaternion turned =
        widget.transform()->localRotation() * engine::VectorMath::Euler(0.0f, 0.0f, 0.004f);
    widget.SetAnchoredPosition(nudged);
    widget.transform()->SetLocalRotation(turned);
    Wheel().Refresh(data);
    EXPECT_EQ(widget.anchoredPosition(), nudged) << "within the tolerance: left alone";
    EXPECT_EQ(widget.transform()->localRotation(), turned);

    // The hub is 200 units from the slot's place, far beyond the tolerance, so this time Refresh
    // has to write.
    widget.SetAnchoredPosition({0.0f, 0.0f});
    Wheel().Refresh(data);
    EXPECT_NEAR(widget.anchoredPosition().x, 76.54f, 0.01f) << "moved away: placed again";
}

TEST_F(UIFortuneWheelViewTest, EveryTurnStopsOnItsAlignmentWithThePickedWidgetUnderThePointer) {
    const engine::Vector2 hub = ScreenCentre(*Wheel().wheelRoot.Get());
    // The starts cover rest at zero, a common angle, the exact alignment of slot 3 (157.5, nothing
    // left to turn) and 359, from where the turn has to wrap past 360.
    for (const float start : {0.0f, 100.0f, 157.5f, 359.0f}) {
        for (int k = 0; k < 8; ++k) {
            Wheel().SetWheelAngle(start);
            engine::Task<> turn = Wheel().AnimateToSlot(k);
            host_.Step();
            EXPECT_TRUE(BlockerHeld()) << "held while it turns";
            ASSERT_TRUE(StepUntilStill());
            EXPECT_TRUE(turn.IsCompleted());
            EXPECT_NEAR(WheelAngle(), Wheel().GetSlotAlignment(k), 0.01f) << start << " to " << k;
            // Checked on the screen as well as by angle: the same x as the hub and a greater y
            // means the widget is straight above it, where the pointer is.
            const engine::Vector2 slot = ScreenCentre(Widget(k));
            EXPECT_NEAR(slot.x, hub.x, 0.5f) << "slot " << k << " under the pointer";
            EXPECT_GT(slot.y, hub.y);
        }
    }
}

TEST_F(UIFortuneWheelViewTest, ATurnRunsForwardOnItsEaseAndNegativeTurnsCountAsNone) {
    UIFortuneWheelView& wheel = Wheel();
    EXPECT_NEAR(wheel.GetSlotAlignment(3), 157.5f, 0.01f);
    // From 100 to 157.5 is 57.5 forward, plus ten full turns of 360: 100 + 3657.5 = 3757.5.
    // Halfway in time the ease is also at one half: 100 + 1828.75 = 1928.75.
    EXPECT_NEAR(wheel.GetAnimatedWheelAngle(100.0f, 3, 1.0f), 3757.5f, 0.01f);
    EXPECT_NEAR(wheel.GetAnimatedWheelAngle(100.0f, 3, 0.5f), 1928.75f, 0.01f);
    EXPECT_NEAR(wheel.GetAnimatedWheelAngle(157.5f, 3, 1.0f), 157.5f + 3600.0f, 0.01f)
        << "start on the target";
    // With the extra turns counted as zero, the forward way remains: from 200 to 157.5 is 360 -
    // 42.5 = 317.5, never 42.5 backwards.
    wheel.fullRotations = -3;
    EXPECT_NEAR(wheel.GetAnimatedWheelAngle(200.0f, 3, 1.0f), 200.0f + 317.5f, 0.01f) << "less than one turn";
}

TEST_F(UIFortuneWheelViewTest, TheBlockerKeyIsReleasedOnEveryPath) {
    UIFortuneWheelView& wheel = Wheel();
    wheel.spinDuration = 0.0f;
    // No frame is stepped before the checks, so the jump has to finish and give the key back
    // inside the call itself.
    engine::Task<> jump = wheel.AnimateToSlot(5);
    EXPECT_TRUE(jump.IsCompleted()) << "no duration: a jump";
    EXPECT_NEAR(WheelAngle(), wheel.GetSlotAlignment(5), 0.01f);
    EXPECT_FALSE(BlockerHeld());

    wheel.spinDuration = 4.0f;
    engine::Task<> cut = wheel.AnimateToSlot(2);
    host_.Step(10);
    ASSERT_TRUE(BlockerHeld());
    // The turn is still running here, as the assertion above makes sure; the key has to come back
    // although the animation never reaches its end.
    engine::Destroy(wheel.gameObject());
    host_.Step(2);
    EXPECT_FALSE(BlockerHeld()) << "destroyed mid-turn";
}

TEST_F(UIFortuneWheelViewTest, WithTheSkipToggleOnTheWheelJumpsAndThePopupShowsInTheSameFrame) {
    UIFortuneWheelView& wheel = Wheel();
    GiveTokens(1);
    wheel.skipAnimationToggle->SetIsOn(true);
    // Fixes the picked slot for the one token given; the toggle has to be on before Spin for the
    // wheel to jump.
    rolls = {RollFor(4)};
    wheel.Spin(1);
    EXPECT_NEAR(WheelAngle(), wheel.GetSlotAlignment(4), 0.01f);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_NE(scene.RewardPopup(), nullptr) << "the popup's group is made in the frame of the spin";
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(PopupQuantities(), (std::vector<int>{5})) << "slot 4 pays 5 gold";
}

TEST_F(UIFortuneWheelViewTest, AMultiSpinTurnsOnceOntoItsLastSlotAndShowsEveryRewardInOnePopup) {
    UIFortuneWheelView& wheel = Wheel();
    std::vector<bool> interaction;
    // Records the reports in order, so the checks can tell that interaction went off at some point
    // and that the last word was on.
    wheel.InteractionChanged.AddListener(
        engine::Delegate<bool>::Closure([&interaction](bool allowed) { interaction.push_back(allowed); }));
    GiveTokens(10);
    // Slots 0 to 6 pay their index plus one, so the quantities name the slots. The repeated 6 must
    // appear as two sevens, not merged, and the final 5 is where the wheel has to stop.
    rolls = {RollFor(0), RollFor(1), RollFor(2), RollFor(3), RollFor(4),
             RollFor(6), RollFor(6), RollFor(1), RollFor(0), RollFor(5)};
    wheel.spinTenButton->Press();
    EXPECT_TRUE(wheel.IsSpinning());
    wheel.Spin(1);  // ignored while it turns
    host_.Step();
    EXPECT_EQ(scene.RewardPopup(), nullptr) << "no popup before the wheel has landed";
    ASSERT_TRUE(StepUntilStill());
    host_.Step(kFramesPerGroup);
    EXPECT_NEAR(WheelAngle(), wheel.GetSlotAlignment(5), 0.01f);
    EXPECT_EQ(PopupQuantities(), (std::vector<int>{1, 2, 3, 4, 5, 7, 7, 2, 1, 6})) << "in spin order";
    // Ten tokens paid for ten spins; the ignored extra request neither took a token nor counted.
    EXPECT_EQ(service->GetSpinTokenAmount(), 0);
    EXPECT_EQ(service->GetTotalSpins(FortuneType::Equipment), 10);
    ASSERT_FALSE(interaction.empty());
    EXPECT_NE(std::find(interaction.begin(), interaction.end(), false), interaction.end())
        << "off while it turns";
    EXPECT_TRUE(interaction.back()) << "on once it has landed";
}

TEST_F(UIFortuneWheelViewTest, NoTokensAskForTheShopSilentlyAndOtherErrorsShowTheirName) {
    UIFortuneWheelView& wheel = Wheel();
    int shopRequests = 0;
    wheel.ShopRequested.AddListener(engine::Action::Closure([&shopRequests] { ++shopRequests; }));
    wheel.Spin(1);
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(scene.Feedback(), "");

    config->EquipmentFortune->Records[0]->Slots[7]->IsSpecial = false;  // no special slot: unfit to spin
    // Tokens are at hand now, so the refusal can come from the config alone, and the shop count
    // must stay at one.
    GiveTokens(5);
    wheel.Spin(1);
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(scene.Feedback(), "InvalidConfig");
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(service->GetSpinTokenAmount(), 5) << "the wheel does not move, nothing is taken";
}

TEST_F(UIFortuneWheelViewTest, ItsSpinButtonsAndTheSkipToggleReportTheirNames) {
    UIFortuneWheelView& wheel = Wheel();
    wheel.skipAnimationToggle->SetIsOn(true);
    // Switched off again so that the spin below really turns; both changes are reported, whatever
    // the direction.
    wheel.skipAnimationToggle->SetIsOn(false);
    GiveTokens(1);
    wheel.spinOneButton->Press();
    ASSERT_TRUE(StepUntilStill());
    // The one token is spent, so this press cannot spin, yet it is still reported. The wait before
    // it matters because a spin is ignored while the wheel turns.
    wheel.spinTenButton->Press();
    host_.Step(kFramesPerGroup);
    EXPECT_EQ(ButtonClicks(), (std::vector<std::string>{"skip_anim", "skip_anim", "spin_1", "spin_10"}));
}

}  // namespace
}  // namespace game
