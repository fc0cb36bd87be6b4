// The old end-of-run screen: the bonus slider's ranges, the stage's gold paid at opening and the bonus on
// top of it, the victory panel's claims and interstitial, and the lose panel's lose count.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/ads/mediation_ads_config_so.h"
#include "core/time/game_time_manager.h"
#include "engine/platform/device_info.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "screens/end_game/end_screen_fixture.h"
#include "services/ad_mediation_manager.h"

namespace game::testing {
namespace {

// The paying stages are set up in the constructor, so in every test here a win on stage 1 is worth
// 25 gold.
class UIEndGameLayerTest : public EndScreenFixture {
protected:
    UIEndGameLayerTest() { UseTwoPayingStages(); }

    // Shows the layer directly with the outcome given, without going through the run's end state,
    // so no forced choice is needed. Null means the screen did not appear in time.
    UIEndGameLayer* Open(bool isWin) {
        layers->ShowEndGameLayer({.IsWinMatch = isWin});
        return StepUntilShown<UIEndGameLayer>(LayerType::EndGameLayer);
    }
    // Asks for the layer types on show, since a screen pointer obtained earlier says nothing about
    // whether the layer has closed.
    bool EndGameShown() const { return layers->GetShowingLayerTypes().contains(LayerType::EndGameLayer); }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    // Steps the unscaled seconds of a claim's wait and a few frames more.
    void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds * 60) + kHudPopupFrames + 2); }
};

struct SliderRangeCase {
    float x;
    int index;
};

TEST_F(UIEndGameLayerTest, TheRangesEdgesAreRunningWidthSumsAndTheFirstEdgeReachingTheArrowIsCurrent) {
    UIEndGameLayer* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    BonusSlidePanel* slider = screen->victoryPanel.Get()->bonusSlidePanel.Get();
    ASSERT_EQ(slider->bonusRangeItems.size(), 3u);
    EXPECT_EQ(slider->bonusRangeItems[0].maxX, 100);
    EXPECT_EQ(slider->bonusRangeItems[1].maxX, 180);
    EXPECT_EQ(slider->bonusRangeItems[2].maxX, 280);
    EXPECT_EQ(slider->leftEnd(), 10.0f) << "half the arrow's width";
    EXPECT_EQ(slider->rightEnd(), 270.0f);
    // The sweep must be stopped first, so that the arrow positions below come from the test alone.
    slider->Stop();
    // An edge belongs to the range on its left: x 100 is still range 0, while 100.5 is range 1.
    // Likewise 180 is range 1 and 181 is range 2. An arrow past the last edge of 280, such as 400,
    // stays in the last range instead of running out of the list.
    for (const SliderRangeCase row :
         {SliderRangeCase{0, 0}, {100, 0}, {100.5f, 1}, {180, 1}, {181, 2}, {400, 2}}) {
        slider->SetArrowX(row.x);
        EXPECT_EQ(slider->currentIndex(), row.index) << "x " << row.x;
    }
    // The loop's last row left the arrow in range 2, whose bonus of 2 applies to the stage's 25.
    EXPECT_EQ(screen->victoryPanel.Get()->claimTxts[0].Get()->text(), "50") << "2 x 25 at the last step";
}

TEST_F(UIEndGameLayerTest, TheSweepRunsOnTheGameClockBetweenItsEnds) {
    UIEndGameLayer* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    BonusSlidePanel* slider = screen->victoryPanel.Get()->bonusSlidePanel.Get();
    EXPECT_TRUE(slider->IsPlaying());
    // 90 frames are 1.5 seconds at 60 a second, enough for the arrow to reach x 270 and turn back.
    // It must then lie strictly between the ends.
    host.Step(90);
    const float afterFirstLeg = slider->arrowTrans.Get()->anchoredPosition().x;
    EXPECT_LT(afterFirstLeg, 270) << "past the right end it sweeps back";
    EXPECT_GT(afterFirstLeg, 10);
    // With a time scale of 0, 30 more frames must not move the arrow at all, hence the exact
    // comparison.
    engine::Time::SetTimeScale(0);
    host.Step(30);
    EXPECT_EQ(slider->arrowTrans.Get()->anchoredPosition().x, afterFirstLeg) << "it follows the time scale";
}

// The opening used to pay the stage's gold and then advance with a gold reset, which took the payment
// back; the reset now comes first.
TEST_F(UIEndGameLayerTest, TheOpeningKeepsTheStageGoldAndTheFreeClaimPaysTheBonusOnTop) {
    // Gold left from the run, so that a missing reset would show as 32 instead of 25.
    DataManager::ChangeGold(7, ActiveEvent::No, IsSave::No);
    UIEndGameLayer* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->paidStageGold(), kStageGold);
    EXPECT_EQ(Gold(), kStageGold) << "the run's 7 were reset, the 25 stay";
    EXPECT_EQ(Player().LevelDisplay, 2);
    EXPECT_EQ(Player().LevelProgress, 2);

    VictoryPanel* victory = screen->victoryPanel.Get();
    EXPECT_TRUE(victory->freeButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(victory->claimButton.Get()->gameObject()->activeSelf());
    victory->bonusSlidePanel.Get()->Stop();
    // 150 lies past the edge at 100 and before the one at 180, so the middle range with its bonus
    // of 1.5 is current.
    victory->bonusSlidePanel.Get()->SetArrowX(150);
    EXPECT_EQ(victory->claimTxts[0].Get()->text(), "38") << "1.5 x 25 shown as N0";
    // The second press falls into the first claim's wait and must change nothing: paying twice
    // would give 25 + 13 + 13 = 51 gold and raise ClaimWinFree to 2.
    victory->OnFreeButtonClick();
    victory->OnFreeButtonClick();
    EXPECT_EQ(Gold(), 38) << "13 = roundEven(37.5) - 25 on top of the 25";
    EXPECT_EQ(Player().ClaimWinFree, 1);
    EXPECT_FALSE(victory->continueButton.Get()->gameObject()->activeSelf());
    // The claim closes the screen after its delay, so the steps cover the delay and then the
    // popup's closing frames.
    StepSeconds(victory->freeClaimDelay);
    EXPECT_FALSE(EndGameShown()) << "the next run is not covered";
    EXPECT_FALSE(victory->IsClaiming());
}

TEST_F(UIEndGameLayerTest, BonusGoldRoundsHalvesToEven) {
    // The result is the extra over the stage gold already paid, not the total: 1.5 * 25 = 37.5
    // rounds to 38, less 25 is 13. A bonus of 1 therefore adds nothing.
    EXPECT_EQ(VictoryPanel::BonusGold(1.5f, 25), 13);
    EXPECT_EQ(VictoryPanel::BonusGold(1.5f, 5), 3) << "7.5 rounds to 8";
    EXPECT_EQ(VictoryPanel::BonusGold(1, 25), 0);
}

TEST_F(UIEndGameLayerTest, AfterTheFreeClaimTheVideoClaimIsOfferedAndNeedsTheNetwork) {
    // A free claim already used makes the panel offer the video button in place of the free one,
    // so it must be set before the screen opens.
    Player().ClaimWinFree = 1;
    engine::DeviceInfo::SetReachabilityOverride(false);
    UIEndGameLayer* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    VictoryPanel* victory = screen->victoryPanel.Get();
    EXPECT_FALSE(victory->freeButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(victory->claimButton.Get()->gameObject()->activeSelf());
    // Without a network the press must not even start a claim; the gold stays at the 25 paid on
    // opening.
    victory->OnClaimButtonClick();
    EXPECT_FALSE(victory->IsClaiming());
    EXPECT_EQ(Gold(), kStageGold);
    // An empty value lifts the override, which is global and would otherwise reach the tests that
    // follow.
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

TEST_F(UIEndGameLayerTest, ContinueWaitsThenShowsTheInterstitialBeforeTheNextRun) {
    engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    auto ads = std::make_shared<engine::SandboxAdMediation>();
    // The scripted ad hides itself after 10 frames, so no test input is needed to get past it. The
    // name has to match the unit id in the waterfall below.
    ads->Script("i1", {.hideAtFrame = 10});
    engine::OutsideServices::Install(ads);
    holder->MediationAdsConfigSO = std::make_shared<MediationAdsConfigSO>();
    holder->MediationAdsConfigSO->interstitialWaterfallUnitIds =
        std::vector<std::optional<MediationAdsWaterfallUnitId>>{
            MediationAdsWaterfallUnitId{"tier", "i1", "i1"}};
    // Loading takes frames. Without this wait, the continue press could find no ad ready and the
    // count of shown ads would stay 0 for the wrong reason.
    ASSERT_TRUE(host.StepUntil([] { return AdMediationManager::Instance()->InterstitialIsLoaded(); }, 600));
    UIEndGameLayer* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    VictoryPanel* victory = screen->victoryPanel.Get();
    victory->OnContinueButtonClick();
    // Stops 5 frames short of the delay to show that neither the ad nor the closing comes early.
    host.Step(static_cast<int>(victory->continueDelay * 60) - 5);
    EXPECT_EQ(ads->ShownCount(), 0);
    EXPECT_TRUE(EndGameShown());
    // Covers the 5 frames left, the ad's 10 and the closing: 0.5 seconds are 30 frames, with the
    // popup's frames added on top.
    StepSeconds(0.5f);
    EXPECT_EQ(ads->ShownCount(), 1);
    EXPECT_FALSE(EndGameShown());
    EXPECT_EQ(Gold(), kStageGold) << "continue pays no bonus";
}

struct LoseCountCase {
    const char* name;
    bool removeAds;
    int expected;
};

// Takes its helpers from the screen's fixture and its row from WithParamInterface, which TEST_P
// needs for GetParam.
class UIEndGameLayerLoseCountTest : public UIEndGameLayerTest,
                                    public ::testing::WithParamInterface<LoseCountCase> {};

TEST_P(UIEndGameLayerLoseCountTest, TheLosePanelCountsTheLossUnlessAdsAreRemoved) {
    // Starting from a streak of 2 tells counting from setting: with ads the loss makes it 3, with
    // ads removed it stays 2. The panel's own count and the stored one must agree.
    engine::PlayerPrefs::SetInt(GameplayManager::LoseStreakKey, 2);
    Player().RemoveImperativeAds = GetParam().removeAds;
    UIEndGameLayer* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->victoryPanel.Get()->gameObject()->activeSelf());
    EXPECT_EQ(screen->losePanel.Get()->loseCount(), GetParam().expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey, 0), GetParam().expected);
    EXPECT_EQ(Player().LevelDisplay, 1) << "a loss pays and advances nothing";
    screen->losePanel.Get()->OnMainMenuButtonClick();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Ads, UIEndGameLayerLoseCountTest,
                         ::testing::Values(LoseCountCase{"WithAds", false, 3},
                                           LoseCountCase{"RemoveAds", true, 2}),
                         [](const ::testing::TestParamInfo<LoseCountCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace game::testing
