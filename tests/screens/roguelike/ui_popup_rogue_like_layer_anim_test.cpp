/*
 * Measures the popup's card animations in stepped frames: the flight in, the pick's scaling, the
 * claim-all sequence, the fade and durations that end at once. Most tests show an offer through
 * the fixture, then step with SecondsUntil or StepUntil and read positions, scales and opacity in
 * the predicate or after it. Time is a count of frames, not a clock reading, so results are
 * multiples of the frame length and the tolerances allow for a few frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"

namespace game {
namespace {

// The fixture stepped at 1/60 s of unscaled time per frame.
// The cards' positions are checked from the first frame on: analytics starts in the tests that read it.
class UIPopupRogueLikeLayerAnimTest : public testing::UIPopupRogueLikeLayerFixture {
protected:
    UIPopupRogueLikeLayerAnimTest() : UIPopupRogueLikeLayerFixture(false) {}

    engine::Vector2 Position(int slot) const { return cards[static_cast<size_t>(slot)]->anchoredPosition(); }
    engine::Vector2 Target(int slot) const {
        return popup->cardSlots[static_cast<size_t>(slot)].targetAnchoredPosition;
    }
    bool SlotShown(int slot) const {
        return popup->cardSlots[static_cast<size_t>(slot)].slotRoot->activeSelf();
    }
    // The local origin of a rect is its pivot. Converting it to screen space makes rects under
    // different canvases comparable, which anchored positions are not.
    engine::Vector2 ScreenPivot(const engine::RectTransform& rect) const {
        return rect.LocalPointToScreen(engine::Vector2{0.0f});
    }
    // Steps frames until the predicate holds (checked after each frame, 3 s at most); the seconds stepped.
    template <class Predicate>
    float SecondsUntil(Predicate predicate) {
        // Running out of frames isn't a failure here: the call just returns 3 s, so a caller must
        // check the outcome itself.
        frames_ = 0;
        while (frames_ < 180) {
            host.Step();
            // Counted before the predicate runs, so Elapsed() called inside it includes the frame
            // just stepped.
            ++frames_;
            if (predicate()) break;
        }
        return Elapsed();
    }
    float Elapsed() const { return static_cast<float>(frames_) * host.frameSeconds(); }
    void SetAllDurations(float seconds) {
        CardAnimationConfig& config = popup->cardAnimation;
        config.appearDuration = seconds;
        config.delayBetweenCards = seconds;
        config.selectedScaleUpDuration = seconds;
        config.selectedScaleBackDuration = seconds;
        config.selectedCardExitDuration = seconds;
        config.unselectedScaleDownDuration = seconds;
    }

private:
    int frames_ = 0;
};

TEST_F(UIPopupRogueLikeLayerAnimTest, TheDefaultCurveIsTheSmoothStepAndClampsItsTime) {
    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut();
    const engine::AnimationCurve none;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const engine::AnimationCurve* curve;
        float t;
        float expected;
    };
    // Smooth step is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. A curve without keys
    // returns the time itself, clamped to 1. NaN counts as the end, so a bad time finishes an
    // animation instead of spreading into positions.
    const Case cases[] = {{&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, -1, 0},  {&ease, 2, 1},
                          {&ease, nan, 1},          {&none, 0.3f, 0.3f}, {&none, nan, 1}, {&none, 7, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(UIPopupRogueLikeLayer::EvaluateCurve(*c.curve, c.t), c.expected, 1e-5f) << c.t;
}

TEST_F(UIPopupRogueLikeLayerAnimTest, ThreeCardsAreReadyAfterOneSecondAndSixHundredths) {
    ShowOffer();
    EXPECT_TRUE(popup->IsAppearAnimating());
    EXPECT_TRUE(SlotShown(0));
    EXPECT_FALSE(SlotShown(1)) << "the later cards wait hidden";
    EXPECT_FALSE(popup->rerollButton->IsInteractable()) << "no paid action while the cards fly in";
    const float seconds = SecondsUntil([&] { return popup->IsReadyForSelection(); });
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(seconds, 1.06f, 0.05f);
    EXPECT_TRUE(popup->rerollButton->IsInteractable());
    // Compared exactly: a card must end on its target, not merely close to it.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Position(slot), Target(slot)) << slot;
}

TEST_F(UIPopupRogueLikeLayerAnimTest, APickScalesLinearlyToItsSizeInTwelveHundredths) {
    // Two picks, so the offer stays open after the first and the picked card can be watched.
    ShowReadyOffer(2);
    popup->RequestCardSelection(0);
    EXPECT_TRUE(popup->rerollButton->IsInteractable()) << "the paid actions stay usable";
    float previous = 1;
    const float seconds = SecondsUntil([&] {
        // Runs after each frame, so the scale may never drop on its way up.
        EXPECT_GE(CardScale(0), previous);
        previous = CardScale(0);
        return !popup->IsPickScaleAnimating();
    });
    // 0.12 s is 7.2 frames, so the end can fall on frame 8, at about 0.133 s; the tolerance is
    // about two frames.
    EXPECT_NEAR(seconds, 0.12f, 0.034f);
    EXPECT_FLOAT_EQ(CardScale(0), 1.2f);
}

TEST_F(UIPopupRogueLikeLayerAnimTest, ClaimAllAppliesTheLastSlotFirstAsEachLandsAndFadesThePopup) {
    testing::StartAnalyticsGranted(host);
    // Leaves no ads for claim all; the fixture's 1000 gems cover its price of 100.
    generator->roguelikeConfig->claimAllAdsLimitPerPlay = 0;
    ShowReadyOffer();
    popup->OnClaimAllButtonClicked();
    struct Landing {
        float seconds;
        std::string item;
        float opacity;
    };
    std::vector<Landing> landings;
    float lastOpenOpacity = 1;
    const float seconds = SecondsUntil([&] {
        const std::vector<std::string> items = UpgradedItems();
        // Events beyond those already recorded are new, and each gets the time and opacity of the
        // frame in which it first shows up.
        for (size_t i = landings.size(); i < items.size(); ++i)
            landings.push_back({Elapsed(), items[i], popup->PopupOpacity()});
        // Sampled only while the offer is open, so the value kept is the last one before the popup
        // closed.
        if (popup->HasActiveOffer()) lastOpenOpacity = popup->PopupOpacity();
        return !popup->HasActiveOffer();
    });
    ASSERT_EQ(landings.size(), 3u);
    // The reverse of the slots, which hold DamagePunch, RangePunch and CriticalChange.
    const char* order[] = {"CriticalChange", "RangePunch", "DamagePunch"};
    for (size_t i = 0; i < landings.size(); ++i) {
        EXPECT_EQ(landings[i].item, order[i]);
        EXPECT_NEAR(landings[i].seconds, 0.25f * static_cast<float>(i + 1), 0.05f) << order[i];
    }
    // The opacity falls from 1 to 0.1 over 0.75 s, which is 0.3 for each landing: 0.7 after the
    // first and 0.4 after the second.
    EXPECT_NEAR(landings[0].opacity, 0.7f, 0.03f) << "the fade runs linearly over the whole sequence";
    EXPECT_NEAR(landings[1].opacity, 0.4f, 0.03f);
    EXPECT_NEAR(lastOpenOpacity, 0.1f, 1e-4f);
    EXPECT_NEAR(seconds, 0.75f, 0.05f);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
}

TEST_F(UIPopupRogueLikeLayerAnimTest, WithoutAHudTheCardsAppearAndLeaveInPlace) {
    ShowOffer();
    SecondsUntil([&] {
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Position(slot), Target(slot)) << Elapsed();
        return popup->IsReadyForSelection();
    });
    // SecondsUntil gives up silently, so the ready state is asserted before a card is picked.
    ASSERT_TRUE(popup->IsReadyForSelection());
    popup->RequestCardSelection(1);
    float lastOpenOpacity = 1;
    SecondsUntil([&] {
        EXPECT_EQ(Position(1), Target(1)) << Elapsed();
        if (popup->HasActiveOffer()) lastOpenOpacity = popup->PopupOpacity();
        return !popup->HasActiveOffer();
    });
    EXPECT_FLOAT_EQ(CardScale(0), 0.0f) << "the others shrank away";
    EXPECT_NEAR(lastOpenOpacity, 0.1f, 1e-4f) << "the popup still fades";
}

TEST_F(UIPopupRogueLikeLayerAnimTest, WithAHudTheCardsFlyFromTheAttackStatsDisplay) {
    // Without the vertical offset the cards start exactly at the display, so the two pivots can be
    // compared directly.
    popup->cardAnimation.spawnPositionYOffset = 0;
    const engine::RectTransform* attackStats = AddHud();
    ShowOffer();
    const engine::Vector2 spawn = Position(0);
    EXPECT_NE(spawn, Target(0));
    const engine::Vector2 pivot = ScreenPivot(*cards[0]);
    const engine::Vector2 display = ScreenPivot(*attackStats);
    EXPECT_NEAR(pivot.x, display.x, 0.01f);
    EXPECT_NEAR(pivot.y, display.y, 0.01f);
    ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 120));
    EXPECT_EQ(Position(2), Target(2));
    popup->RequestCardSelection(2);
    ASSERT_TRUE(host.StepUntil([&] { return !popup->HasActiveOffer(); }, 60));
    // The spawn point is asked for again with this card, because one screen point has different
    // anchored coordinates under slots that stand at different places.
    EXPECT_NEAR(Position(2).x, popup->GetCardSpawnPosition(cards[2], Target(2)).x, 0.01f)
        << "back at the HUD";
}

TEST_F(UIPopupRogueLikeLayerAnimTest, DurationsOfZeroOrLessOrNaNCompleteAtOnce) {
    testing::StartAnalyticsGranted(host);
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SetAllDurations(seconds);
        // The popup and the run are reused for each duration, and closing an offer sets the run
        // going again, so it is paused anew.
        gameplay->PauseGameplay();
        // Events pile up over the rounds, so the check below counts from here.
        const size_t before = UpgradedItems().size();
        ShowOffer(2);
        // No frame is stepped in this loop, so each stage must finish within the call that starts
        // it.
        EXPECT_TRUE(popup->IsReadyForSelection()) << seconds;
        popup->RequestCardSelection(0);
        EXPECT_FLOAT_EQ(CardScale(0), 1.2f) << seconds;
        EXPECT_TRUE(popup->IsReadyForSelection()) << seconds;
        popup->RequestCardSelection(1);
        EXPECT_FALSE(popup->HasActiveOffer()) << seconds;
        EXPECT_EQ(UpgradedItems().size(), before + 2) << seconds;
        // A zero or NaN duration used as a divisor would show up here as a position that isn't
        // finite.
        for (int slot : {0, 1}) EXPECT_TRUE(std::isfinite(Position(slot).x)) << seconds;
        EXPECT_FLOAT_EQ(CardScale(2), 0.0f) << seconds;
    }
}

}  // namespace
}  // namespace game
