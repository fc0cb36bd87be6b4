// The HUD's end-of-run panel: its presentation, both claims and the return to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "hero/combat_stats.h"
#include "reward_views/reward_view_scene.h"
#include "screens/run/end_game_claim_flow.h"
#include "services/ad_mediation_manager.h"
#include "ui_game_play_layer_fixture.h"

namespace game::testing {
namespace {

// Enough frames at 60 a second for the panel's default presentation (about 3 s) or the claim's delay.
constexpr int kEndPanelFrames = 400;

// The HUD with its end panel: the named sections, both buttons with their captions, the remaining-videos
// badge and the row container, plus a row template.
class UIGamePlayEndGameTest : public UIGamePlayLayerFixture {
protected:
    UIGamePlayEndGameTest() {
        engine::GameObject* panel = hud->gameObject();
        engine::Image* backdrop = AddHudNode<engine::Image>(*panel, "Endgame");
        endGame = backdrop->gameObject();
        for (const char* section : {"Header", "Progression", "Reward", "ButtonGroup"})
            AddHudNode<engine::RectTransform>(*endGame, section);
        title = AddHudNode<engine::Text>(*endGame->transform()->Find("Header")->gameObject(), "endgametxt");
        container = AddHudNode<engine::RectTransform>(*endGame, "ItemColledtedContainer")->transform();
        continueButton = AddHudNode<engine::Button>(*endGame, "continueBtn");
        AddHudNode<engine::Text>(*continueButton->gameObject(), "caption");
        videoButton = AddHudNode<engine::Button>(*endGame, "ads_x2Reward_Btn");
        AddHudNode<engine::Text>(*videoButton->gameObject(), "caption");
        hud->endGameRewardItemTemplate = RewardViewScene::MakeView("row");
        endGame->SetActive(false);
        claimHandler = MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler::Closure(
            [this](const EndGameClaimFlow::ClaimReport& report) { claims.push_back(report); });
        EndGameClaimFlow::OnClaimed += claimHandler;
        Player().LevelProgress = 1;
        Player().LevelDisplay = 1;
        ShowHud();
    }
    ~UIGamePlayEndGameTest() override { EndGameClaimFlow::OnClaimed -= claimHandler; }

    bool StepUntilReady() {
        return host.StepUntil([this] { return hud->IsEndGameReady(); }, kEndPanelFrames);
    }
    bool StepUntilMenu() {
        return host.StepUntil([this] { return gameplay->CurrentState() == GameplayState::MainMenu; },
                              kEndPanelFrames);
    }

    engine::GameObject* endGame = nullptr;
    engine::Text* title = nullptr;
    engine::Transform* container = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* videoButton = nullptr;
    std::vector<EndGameClaimFlow::ClaimReport> claims;
    MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler claimHandler;
};

TEST_F(UIGamePlayEndGameTest, AWonStageIsClaimedOnceAdvancesAndReturnsToTheMenu) {
    hud->ShowEndGame(false);
    EXPECT_EQ(title->text(), "stage_complete");
    EXPECT_FALSE(continueButton->interactable()) << "no claim while the panel comes in";
    hud->OnNormalEndGameClaimButtonClick();
    EXPECT_TRUE(claims.empty()) << "the panel was still coming in";
    ASSERT_TRUE(StepUntilReady());
    EXPECT_TRUE(endGame->activeSelf());
    EXPECT_TRUE(continueButton->interactable());

    hud->OnNormalEndGameClaimButtonClick();
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_EQ(claims.size(), 1u) << "a double press claims once";
    EXPECT_FALSE(claims[0].Doubled);
    ASSERT_EQ(claims[0].Plan->Resources().size(), 1u);
    EXPECT_EQ(claims[0].Plan->Resources()[0].ClaimAmount(), 10) << "the stage gold without a level table";
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(Player().LevelDisplay, 2);
    EXPECT_EQ(Player().CompletedRunCount, 1);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0) << "a won stage's gold is reset";
    EXPECT_FALSE(endGame->activeSelf());
    EXPECT_FALSE(hud->IsClaiming());
}

TEST_F(UIGamePlayEndGameTest, ALossKeepsTheStageAndMarksTheFirstLoss) {
    hud->ShowEndGame(true);
    EXPECT_EQ(title->text(), "level_complete");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey, 0), 1);
    ASSERT_TRUE(StepUntilReady());
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(Player().LevelDisplay, 1);
    EXPECT_TRUE(Player().IsLoseFirst);
}

TEST_F(UIGamePlayEndGameTest, ARefusedVideoGivesTheButtonsBackAndGrantsNothing) {
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnX2EndGameClaimButtonClick();
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(hud->IsClaiming());
    EXPECT_TRUE(continueButton->interactable());
    EXPECT_EQ(Player().EndGameRewardedAdCount, 0) << "no view is counted";
}

TEST_F(UIGamePlayEndGameTest, AWatchedVideoCountsOneViewAndGrantsTheDoubledPlan) {
    engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    engine::OutsideServices::Install(std::make_shared<engine::SandboxAdMediation>());
    AdMediationManager::Instance();
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnX2EndGameClaimButtonClick();
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(host.StepUntil([this] { return !claims.empty(); }, kEndPanelFrames));
    ASSERT_EQ(claims.size(), 1u) << "\"continue\" during the video is ignored";
    EXPECT_TRUE(claims[0].Doubled);
    EXPECT_EQ(claims[0].Plan, hud->PlanX2());
    EXPECT_EQ(Player().EndGameRewardedAdCount, 1);
    EXPECT_EQ(EventCount("earn_virtual_currency", "source", "watch_ads"), 1) << "the doubled stage gold";
    EXPECT_EQ(EventCount("earn_virtual_currency", "value", "20"), 1);
    ASSERT_TRUE(StepUntilMenu());
}

TEST_F(UIGamePlayEndGameTest, ReopeningThePanelStopsTheEarlierPresentation) {
    hud->ShowEndGame(false);
    const int first = hud->claimSession();
    hud->ShowEndGame(true);
    EXPECT_GT(hud->claimSession(), first);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(title->text(), "level_complete");
}

TEST_F(UIGamePlayEndGameTest, WithoutItsPanelNodeTheRunIsClaimedPlainlyAndLeft) {
    engine::Destroy(endGame);
    host.Step();
    hud->endGameNode = nullptr;
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame) << "claimed outside the change of state";
    host.Step();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_EQ(Player().LevelDisplay, 2);
    EXPECT_EQ(Player().CompletedRunCount, 1);
}

}  // namespace
}  // namespace game::testing
