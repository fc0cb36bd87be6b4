/*
 * Tests how the HUD's double speed changes the run's time multiplier, how its fund, timer and
 * speed card decide whether it stays on, and how the offer popup pauses and resumes the run. Each
 * test shows the HUD through the fixture, calls the HUD or the popup's callbacks directly, and
 * checks the multiplier, the run state, the widgets or the analytics counts. The fund starts
 * empty, so a test that needs double speed adds seconds or a speed card first. Recorded events add
 * up over a whole test, so later counts include earlier steps.
 */
#include "screens/run/ui_game_play_layer.h"

#include <gtest/gtest.h>

#include "core/text/text_utility.h"
#include "engine/scene/destroy.h"
#include "offers/passes/card_pass_service.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "run/gameplay_manager.h"
#include "screens/run/ui_game_play_layer_fixture.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {
namespace {

using UIGamePlaySpeedTest = testing::UIGamePlayLayerFixture;

TEST_F(UIGamePlaySpeedTest, DoubleSpeedMultipliesTheSavedMultiplierAndRestoresItExactly) {
    AddFund(600);
    ShowHud();
    gameplay->SetTimeMulti(1.3f);
    hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1.3f * X2SpeedService::RunSpeedFactor());
    // Asking again while on must neither multiply twice nor save the raised value as the one to
    // restore. With a factor of 2, 1.3 becomes 2.6 and stays there; it does not reach 5.2. It also
    // logs no second "x2_speed_on".
    hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1.3f * X2SpeedService::RunSpeedFactor());
    hud->RestoreGameplaySpeed("manual");
    // Compared exactly, not approximately: the saved value itself must come back, since dividing
    // by the factor could leave a rounding error.
    EXPECT_EQ(gameplay->TimeMulti(), 1.3f);
    EXPECT_EQ(EventCount("x2_speed_on"), 1);
    EXPECT_EQ(EventCount("x2_speed_off", "reason", "manual"), 1);
}

TEST_F(UIGamePlaySpeedTest, TheTimerShowsWholeMinutesAndTheLabelTheConfiguredFactor) {
    AddFund(3725);
    ShowHud();
    // Minutes are not split into hours: 3725 seconds is 62 * 60 + 5, hence 62:05.
    EXPECT_EQ(timerText->text(), "62:05");
    EXPECT_EQ(speedLabel->text(), "x2");
    EXPECT_FALSE(adIcon->gameObject()->activeSelf());
}

// Goes through three ways for the HUD to go away, switching double speed on before each. Each must
// put the multiplier back to 1 and log one "run_end", which gives the total of 3.
TEST_F(UIGamePlaySpeedTest, SpeedIsOffAfterEveryCloseDisableAndDestroy) {
    AddFund(3600);
    ShowHud();
    hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
    hud->CloseLayerAsync(true);
    EXPECT_FALSE(hud->IsSpeedOn());
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1);

    ShowHud();
    hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
    hud->gameObject()->SetActive(false);
    EXPECT_FALSE(hud->IsSpeedOn());
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1);

    hud->gameObject()->SetActive(true);
    ShowHud();
    hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
    // From here the hud pointer is dead, so the checks use the run, the events and the static
    // ActiveInstance().
    engine::DestroyImmediate(hud->gameObject());
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1);
    EXPECT_EQ(EventCount("x2_speed_off", "reason", "run_end"), 3);
    EXPECT_FALSE(UIGamePlayLayer::ActiveInstance());
}

TEST_F(UIGamePlaySpeedTest, TheSpeedCardEndingKeepsDoubleSpeedOnlyWithFundLeft) {
    struct CardEndCase {
        int64_t fund;
        bool stillOn;
    };
    // The order of the cases matters, because events accumulate. The case with fund expects no
    // "vip_expired" event and the one without expects one; the other way round, the earlier event
    // would break the zero count.
    for (const CardEndCase& c : {CardEndCase{600, true}, CardEndCase{0, false}}) {
        // Clears the fund's stored times, or the 600 seconds of the first case would carry over
        // into the case that needs an empty fund.
        Player().X2SpeedEndTimeSeconds = 0;
        Player().X2SpeedFrozenSinceSeconds = 0;
        AddFund(c.fund);
        Player().CardPassEndTimes->Set(CardType::SpeedCard, CardPassService::NowSeconds() + 10);
        ShowHud();
        hud->SetGameplaySpeed(GameSpeedOption::X2, "manual");
        ASSERT_TRUE(hud->IsSpeedOn());
        // The card lasts 10 seconds. This tick sees it valid and the next comes 11 seconds later,
        // so the card ends between two ticks.
        hud->OnX2SecondTick();
        PassSeconds(11);
        hud->OnX2SecondTick();
        EXPECT_EQ(hud->IsSpeedOn(), c.stillOn) << c.fund;
        EXPECT_EQ(EventCount("x2_speed_off", "reason", "vip_expired"), c.stillOn ? 0 : 1) << c.fund;
        EXPECT_EQ(toast->gameObject()->activeSelf(), !c.stillOn) << c.fund;
        hud->CloseLayerAsync(true);
    }
    EXPECT_EQ(toastText->text(), TextUtility::GetI2("x2_time_up"));
}

TEST_F(UIGamePlaySpeedTest, AnEmptyingFundIsOfferedOnceAndEachRunStartOnce) {
    AddFund(2);
    ShowHud();
    hud->OnX2SecondTick();
    // Takes the fund of 2 seconds past its end, although the test never switched double speed on.
    // The two ticks that follow must yield a single "depleted" offer.
    PassSeconds(3);
    hud->OnX2SecondTick();
    hud->OnX2SecondTick();
    EXPECT_EQ(EventCount("x2_speed_ad_offer", "status", "depleted"), 1);

    // Offers are counted once per play id, whether they arrive by a direct call or through the
    // event: three reports for "run-a" make one, and "run-b" makes the second.
    hud->TrackX2RunStartOffer("run-a");
    hud->TrackX2RunStartOffer("run-a");
    GameplayManager::OnRunGameStartLogged.Invoke("run-a");
    EXPECT_EQ(EventCount("x2_speed_ad_offer", "status", "run_start"), 1);
    GameplayManager::OnRunGameStartLogged.Invoke("run-b");
    EXPECT_EQ(EventCount("x2_speed_ad_offer", "status", "run_start"), 2);
    EXPECT_EQ(timerText->text(), TextUtility::GetI2Format("x2_add_time", 120));
    EXPECT_TRUE(adIcon->gameObject()->activeSelf());
}

TEST_F(UIGamePlaySpeedTest, AnOfferOpenedWhilePausedNeitherPausesNorResumes) {
    ShowHud();
    // The run is already paused when the offer opens, so the offer does not own the pause and its
    // dismissal must leave the run paused.
    ASSERT_TRUE(gameplay->PauseGameplay());
    hud->OnSpeedButtonClick();
    UIPopupX2AdLayer* popup = OfferPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(hud->IsX2OfferOpen());
    popup->data().OnDismissed();
    EXPECT_FALSE(hud->IsX2OfferOpen());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);
}

TEST_F(UIGamePlaySpeedTest, AnOfferThatPausedTheRunResumesItOnceDismissed) {
    ShowHud();
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    hud->OnX2TimerClick();
    UIPopupX2AdLayer* popup = OfferPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);
    hud->OnX2TimerClick();  // a second offer while one is open is ignored
    popup->data().OnDismissed();
    // A repeated dismissal must be harmless: the run stays in its loop and the offer stays closed.
    popup->data().OnDismissed();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(hud->IsX2OfferOpen());
}

TEST_F(UIGamePlaySpeedTest, ARefusedVideoShowsTheNoAdsNoticeAndFinishesTheOffer) {
    ShowHud();
    hud->OnX2TimerClick();
    UIPopupX2AdLayer* popup = OfferPopup();
    ASSERT_NE(popup, nullptr);
    // No video plays, so the offer ends as if dismissed: the run resumes, the feedback popup
    // appears and no seconds are granted.
    popup->data().OnWatchAd();
    EXPECT_FALSE(hud->IsX2OfferOpen());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_TRUE(FeedbackShown());
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 0);
}

TEST_F(UIGamePlaySpeedTest, TheSpeedCardPopupsCloseFinishesTheOfferAndTriesDoubleSpeed) {
    ShowHud();
    hud->OnX2TimerClick();
    UIPopupX2AdLayer* popup = OfferPopup();
    ASSERT_NE(popup, nullptr);
    popup->data().OnSpeedCard();
    host.Step(testing::kHudPopupFrames);
    // The fund is empty, so only this card can allow double speed. It has to be set before the
    // popup closes, because the close is what makes the HUD try to switch on.
    Player().CardPassEndTimes->Set(CardType::SpeedCard, CardPassService::NowSeconds() + 600);  // bought
    layers->CloseLastLayerGroup();
    host.Step(testing::kHudPopupFrames);
    EXPECT_FALSE(hud->IsX2OfferOpen());
    EXPECT_TRUE(hud->IsSpeedOn());
    EXPECT_EQ(EventCount("x2_speed_on", "trigger", "manual"), 1);
}

TEST_F(UIGamePlaySpeedTest, AToastHidesAfterItsHoldAndFadeAndAHudDestroyedMidToastIsLeftAlone) {
    ShowHud();
    hud->ShowX2Toast("time up");
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(toast->alpha(), 1);
    // The cast drops any fraction of a frame, and the extra frame makes sure that the stepped time
    // covers the full 2.1 seconds.
    const int frames = static_cast<int>(2.1f / host.frameSeconds()) + 1;
    host.Step(frames);
    EXPECT_FALSE(toast->gameObject()->activeSelf());

    hud->ShowX2Toast("time up");
    // 1.8 seconds falls inside the fade, so the toast is still running, with its alpha already
    // below 1, when the HUD is destroyed. The frames stepped afterwards would expose a toast that
    // still touches the destroyed objects.
    host.Step(static_cast<int>(1.8f / host.frameSeconds()));
    EXPECT_LT(toast->alpha(), 1);
    engine::DestroyImmediate(hud->gameObject());
    host.Step(frames);
    EXPECT_FALSE(UIGamePlayLayer::ActiveInstance());
}

}  // namespace
}  // namespace game
