// The HUD's end-of-run panel: its presentation, both claims and the return to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "core/time/game_time_manager.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "reward_views/reward_view_scene.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/run/end_game_claim_flow.h"
#include "services/ad_manager_scene.h"
#include "services/ad_mediation_manager.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui_game_play_layer_fixture.h"

namespace game::testing {
namespace {

// Enough frames at 60 a second for the panel's default presentation (about 3 s) or the claim's delay.
constexpr int kEndPanelFrames = 400;

// A currency bar whose setting up fails, so that its group never reports it has shown.
class StalledCurrencyBar : public LayerBase {
public:
    using LayerBase::LayerBase;
    void InitData() override { throw std::runtime_error("the bar is stuck"); }
};

// The HUD's popups, the run's screen, the gold bar (stalled on demand), the chest popup and the reward
// popup.
class EndPanelCatalogue : public HudPopupCatalogue {
public:
    explicit EndPanelCatalogue(bool goldBarStalls) {
        Add(LayerType::GamePlayLayer,
            [](engine::GameObject& object, LayerType type) { return object.AddComponent<LayerBase>(type); });
        // The flag is captured by value because the catalogue calls this factory later, when the
        // constructor's parameter is gone.
        Add(LayerType::CurrencyInGameLayer, [goldBarStalls](engine::GameObject& object, LayerType type) {
            return goldBarStalls ? object.AddComponent<StalledCurrencyBar>(type)
                                 : object.AddComponent<LayerBase>(type);
        });
        Add(LayerType::PopupOpenChessEquipment,
            [](engine::GameObject& object, LayerType type) { return AddLayerOfType(object, type); });
        Add(LayerType::PopupRewardLayer,
            [](engine::GameObject& object, LayerType) { return object.AddComponent<UIPopupRewardLayer>(); });
        Add(LayerType::HeroLayerTutLayer,
            [](engine::GameObject& object, LayerType) { return object.AddComponent<UIHeroLayerTutLayer>(); });
        Add(LayerType::HeroEquipmentTutLayer, [](engine::GameObject& object, LayerType) {
            return object.AddComponent<UIHeroEquipmentTutLayer>();
        });
        Add(LayerType::PetTutLayer,
            [](engine::GameObject& object, LayerType) { return object.AddComponent<UIPetTutLayer>(); });
    }
};

// A challenge's answers to the claim: no stage advance, no gold reset, a return screen of its own.
class ChallengeLikeRunMode : public RecordingRunMode {
public:
    // Keeps its own pointer to the log for the overrides below. The log is not owned and has to
    // outlive the run mode.
    explicit ChallengeLikeRunMode(std::vector<std::string>* log) : RecordingRunMode(log), log_(log) {}
    void OnRunClaimed(bool isLoss) override {
        log_->emplace_back(isLoss ? "mode:OnRunClaimed loss" : "mode:OnRunClaimed win");
    }
    bool AdvancesCampaignStage() override { return false; }
    bool ResetsStageGold() override { return false; }
    bool ShowsOwnReturnScreen() override { return true; }
    void ShowReturnScreen() override { log_->emplace_back("mode:ShowReturnScreen"); }

private:
    std::vector<std::string>* log_;
};

// The HUD with its end panel: the named sections, both buttons with their captions, the remaining-videos
// badge and the row container, plus a row template.
class UIGamePlayEndGameTest : public UIGamePlayLayerFixture {
protected:
    // Builds the panel by node name. Apart from the row template, nothing made here is handed to
    // the HUD, so the names, odd spellings included, are what it finds its parts by and must match
    // its lookups exactly. ShowHud comes last, once the nodes and the player's stage are in place.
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
        // Starts hidden, so that a test finding it active knows ShowEndGame brought it in.
        endGame->SetActive(false);
        claimHandler = MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler::Closure(
            [this](const EndGameClaimFlow::ClaimReport& report) { claims.push_back(report); });
        // OnClaimed is static and the handler captures this fixture, so the destructor has to
        // remove it before the claims list goes away.
        EndGameClaimFlow::OnClaimed += claimHandler;
        // Starting at stage 1 lets the tests tell outcomes apart: a claimed win reads 2
        // afterwards, a loss or a challenge still 1.
        Player().LevelProgress = 1;
        Player().LevelDisplay = 1;
        ShowHud();
    }
    ~UIGamePlayEndGameTest() override { EndGameClaimFlow::OnClaimed -= claimHandler; }

    // The wait is bounded by frames, so a panel that never becomes ready fails the caller's
    // assertion instead of hanging the run.
    bool StepUntilReady() {
        return host.StepUntil([this] { return hud->IsEndGameReady(); }, kEndPanelFrames);
    }
    bool StepUntilMenu() {
        return host.StepUntil([this] { return gameplay->CurrentState() == GameplayState::MainMenu; },
                              kEndPanelFrames);
    }
    // The run's screen as the root group, under which the panel's bars open.
    void UseEndPanelLayers(bool goldBarStalls) {
        // The catalogue goes in before the group is shown, because the layers are made from it;
        // the steps afterwards let the root group finish opening before a test puts bars over it.
        layers->layerReferenceSO = std::make_shared<EndPanelCatalogue>(goldBarStalls);
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::GamePlayLayer));
        host.Step(kHudPopupFrames);
    }
    bool Showing(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }
    template <class T>
    T* LayerOf(LayerType layerType) const {
        // Gives null both when the layer is not there and when it is of another type, so callers
        // can poll it while a popup is still on its way.
        return dynamic_cast<T*>(layers->GetLayerBase(layerType));
    }
    int Balance(ResourceTypes type, int resId = 0) const {
        return DataManager::GetResourceAmount(type, resId);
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
    // The first press has already been claimed within its own call, with no frame stepped between,
    // so the second meets a claim in progress and must grant nothing.
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_EQ(claims.size(), 1u) << "a double press claims once";
    EXPECT_FALSE(claims[0].Doubled);
    ASSERT_EQ(claims[0].Plan->Resources().size(), 1u);
    EXPECT_EQ(claims[0].Plan->Resources()[0].ClaimAmount(), 10) << "the stage gold without a level table";
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(Player().LevelDisplay, 2);
    // The run is counted and the stage advanced by the claim, and both have to be done by the time
    // the menu state is reached.
    EXPECT_EQ(Player().CompletedRunCount, 1);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), 0) << "a won stage's gold is reset";
    EXPECT_FALSE(endGame->activeSelf());
    EXPECT_FALSE(hud->IsClaiming());
}

TEST_F(UIGamePlayEndGameTest, AHeroScreenUnlockedInTheRunStartsItsTourOnTheReturnOnce) {
    UseEndPanelLayers(false);
    // The unlock is announced during the run, before the end panel opens. The HUD only remembers
    // it in a flag and acts on it after the claim has led back to the menu.
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(*LayerMilestone(2, 1, 2, LayerType::HeroLayer), 0);
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_FALSE(UIHeroLayerTutLayer::IsTutorialActive()) << "not before the return";
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    // Reaching the menu state is not enough: the tour's layer is a popup that needs further frames
    // to open.
    host.Step(kHudPopupFrames);
    EXPECT_TRUE(UIHeroLayerTutLayer::IsTutorialActive());
    EXPECT_FALSE(hud->pendingHeroLayerTutorial()) << "the flag is used once";
}

// The equipment tutorial is owed by the run that unlocked its screen and waits while the hero tour starts.
TEST_F(UIGamePlayEndGameTest, AnEquipmentScreenUnlockedInTheRunOwesItsTutorialUntilNothingElseStarts) {
    UseEndPanelLayers(false);
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(*LayerMilestone(2, 1, 2, LayerType::HeroLayer), 0);
    // Two unlocks in one run compete for the same return. The hero tour takes it, and the
    // equipment tutorial must stay owed without starting on top.
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(
        *LayerMilestone(7, 1, 3, LayerType::HeroEquipmentLayer), 1);
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_FALSE(UIHeroEquipmentTutLayer::IsPending()) << "not before the return";
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    host.Step(kHudPopupFrames);
    EXPECT_TRUE(UIHeroLayerTutLayer::IsTutorialActive());
    EXPECT_TRUE(UIHeroEquipmentTutLayer::IsPending());
    EXPECT_FALSE(UIHeroEquipmentTutLayer::IsTutorialActive()) << "it waits while the hero tour starts";
    // The HUD's flag is cleared although the tutorial has not run yet: the debt has passed to
    // UIHeroEquipmentTutLayer, whose IsPending now holds it. A flag left set would owe the
    // tutorial again after the next run.
    EXPECT_FALSE(hud->pendingHeroEquipmentTutorial()) << "the flag is used once";
}

// A pet screen unlocked in the run starts the pet tutorial on the return; the equipment tutorial owed in
// the same run waits for it.
TEST_F(UIGamePlayEndGameTest, APetScreenUnlockedInTheRunStartsThePetTutorialAndTheEquipmentOneWaits) {
    UseEndPanelLayers(false);
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(*LayerMilestone(2, 1, 2, LayerType::PetLayer), 0);
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(
        *LayerMilestone(7, 1, 3, LayerType::HeroEquipmentLayer), 1);
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_FALSE(UIPetTutLayer::IsTutorialActive()) << "not before the return";
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    host.Step(kHudPopupFrames);
    EXPECT_TRUE(UIPetTutLayer::IsTutorialActive());
    // The tutorial stands at its opening step, since nothing in this test has acted on it yet.
    EXPECT_EQ(UIPetTutLayer::CurrentStep(), UIPetTutLayer::TutorialStep::OpenPetLayer);
    EXPECT_TRUE(UIHeroEquipmentTutLayer::IsPending());
    EXPECT_FALSE(UIHeroEquipmentTutLayer::IsTutorialActive()) << "it waits while the pet tutorial starts";
    EXPECT_FALSE(hud->pendingPetLayerTutorial()) << "the flag is used once";
}

TEST_F(UIGamePlayEndGameTest, ALossKeepsTheStageAndMarksTheFirstLoss) {
    hud->ShowEndGame(true);
    EXPECT_EQ(title->text(), "level_complete");
    // The losing streak is stored as soon as the panel is shown, before any claim, so leaving
    // without claiming still counts the loss. The first-loss mark is read after the claim.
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
    // No ad has been loaded in this test, so the request is turned down within the call. The claim
    // lock has to be released there, or the player could neither retry nor continue.
    hud->OnX2EndGameClaimButtonClick();
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(hud->IsClaiming());
    EXPECT_TRUE(continueButton->interactable());
    EXPECT_EQ(Player().EndGameRewardedAdCount, 0) << "no view is counted";
}

TEST_F(UIGamePlayEndGameTest, AWatchedVideoCountsOneViewAndGrantsTheDoubledPlan) {
    engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
    QuickRewardedAds ads;
    // The ad must be loaded before the button is pressed; otherwise the press would take the
    // refused path instead of playing a video.
    ASSERT_TRUE(ads.Loaded(host));
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnX2EndGameClaimButtonClick();
    // Pressed while the video runs. The claim already belongs to the video, so letting this
    // through would grant the plain reward and then the doubled one.
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(host.StepUntil([this] { return !claims.empty(); }, kEndPanelFrames));
    ASSERT_EQ(claims.size(), 1u) << "\"continue\" during the video is ignored";
    EXPECT_TRUE(claims[0].Doubled);
    // The report carries the very plan the panel offered as PlanX2, so what was shown is what is
    // granted. The stage gold of 10 becomes the 20 in the earning event below.
    EXPECT_EQ(claims[0].Plan, hud->PlanX2());
    EXPECT_EQ(Player().EndGameRewardedAdCount, 1);
    EXPECT_EQ(EventCount("earn_virtual_currency", "source", "watch_ads"), 1) << "the doubled stage gold";
    EXPECT_EQ(EventCount("earn_virtual_currency", "value", "20"), 1);
    ASSERT_TRUE(StepUntilMenu());
}

TEST_F(UIGamePlayEndGameTest, TheCurrencyBarsOpenOverThePanelAndCloseOnTheReturn) {
    UseEndPanelLayers(false);
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_TRUE(Showing(LayerType::CurrencyInGameLayer)) << "the bar of the stage gold";
    // Bars open only for currencies among the rewards, and this run earned gold but no gems.
    EXPECT_FALSE(Showing(LayerType::GemLayer));
    hud->OnNormalEndGameClaimButtonClick();
    // No frame is stepped between the press and this check: bars that are already up let the claim
    // go through at once.
    EXPECT_EQ(claims.size(), 1u) << "bars that have shown hold nothing";
    ASSERT_TRUE(StepUntilMenu());
    host.Step(kHudPopupFrames);
    EXPECT_FALSE(Showing(LayerType::CurrencyInGameLayer));
}

TEST_F(UIGamePlayEndGameTest, ABarThatNeverShowsHoldsTheClaimForTwoSecondsAtMost) {
    UseEndPanelLayers(true);
    engine::LogCapture log;
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnNormalEndGameClaimButtonClick();
    // Turns the bound into frames at 60 a second; two seconds make 120. Nothing may be claimed
    // after 115 frames, and the claim has to come by 125, a margin of five on either side.
    const int boundFrames = static_cast<int>(UIGamePlayLayer::kCurrencyBarsWaitSeconds * 60);
    host.Step(boundFrames - 5);
    EXPECT_TRUE(claims.empty()) << "the claim waits for the bars";
    ASSERT_TRUE(host.StepUntil([this] { return !claims.empty(); }, 10)) << "but not beyond its bound";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the currency bars did not show"));
    ASSERT_TRUE(StepUntilMenu());
    // Running into the bound only logs an error; the claim then proceeds as usual and the stage
    // still advances.
    EXPECT_EQ(Player().LevelDisplay, 2);
}

TEST_F(UIGamePlayEndGameTest, BarsStillOpeningWhenThePanelResetsCloseOnArrival) {
    UseEndPanelLayers(false);
    hud->ShowEndGame(false);
    // Stops at the first frame the panel is visible, which is earlier than ready. The bars have
    // been requested by then but not shown, and the reset has to land in that gap.
    ASSERT_TRUE(host.StepUntil([this] { return endGame->activeSelf(); }, kEndPanelFrames));
    EXPECT_FALSE(Showing(LayerType::CurrencyInGameLayer)) << "the bars' group is still on its way";
    hud->ResetEndGamePresentation();
    // The group still arrives after the reset, so the steps cover its opening plus two frames for
    // it to close again. Without that late close, the bar would stay up with no panel beneath it.
    host.Step(kHudPopupFrames + 2);
    EXPECT_FALSE(Showing(LayerType::CurrencyInGameLayer));
}

TEST_F(UIGamePlayEndGameTest, ThreeSilverKeysOpenAChestPopupOfThreeAndASkipShowsOneSummary) {
    UseEndPanelLayers(false);
    holder->ChestConfigSO = std::make_shared<ChestConfigSO>();
    ChestTypeConfig silver;
    silver.KeyType = KeyType::Silver;
    // Equal bounds and a single kind of drop take the chance out of the chest: each gives 5
    // rubies, so three keys must give 15.
    silver.RubyMin = 5;
    silver.RubyMax = 5;
    silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 1}};
    holder->ChestConfigSO->ChestTypes.push_back(silver);
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<PlayerControl>();
    hero->Init(PlayerStats{.Health = 100});
    GP_Utitlities::RegisterPlayer(engine::Ref<PlayerControl>(hero));
    // The keys are collected on the registered hero's stats, which is where the end of the run
    // takes them from. This has to happen before ShowEndGame, so that the plan can count them.
    hero->GetCombatStats()->AddCollectedKey(KeyType::Silver, 3, 0);

    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_EQ(claims.size(), 1u);
    // The contents are in the balance before any chest popup has opened. The popup only reveals
    // results already granted, so skipping it cannot lose a reward.
    EXPECT_EQ(Balance(ResourceTypes::Ruby), 15) << "the chests' contents";
    EXPECT_EQ(Balance(ResourceTypes::Key, static_cast<int>(KeyType::Silver)), 0)
        << "opened keys are not granted";

    const auto chestShown = [this] {
        auto* chest = LayerOf<OpenChestPopupBase>(LayerType::PopupOpenChessEquipment);
        // The layer can exist before it has been given its results, so the wait also asks for the
        // callback that comes with them.
        return chest != nullptr && chest->closedCallback();
    };
    ASSERT_TRUE(host.StepUntil(chestShown, kEndPanelFrames));
    auto* chest = LayerOf<OpenChestPopupBase>(LayerType::PopupOpenChessEquipment);
    ASSERT_TRUE(chest->rewardResults());
    EXPECT_EQ(chest->rewardResults()->size(), 3u);
    EXPECT_EQ(chest->chestKeyTypes(), std::vector<KeyType>(3, KeyType::Silver));

    // Stands in for the popup closing after a skip, which is what true reports. The three reveals
    // were not seen one by one, so a single summary lists them.
    chest->closedCallback()(true);
    const auto summaryShown = [this] {
        auto* summary = LayerOf<UIPopupRewardLayer>(LayerType::PopupRewardLayer);
        return summary != nullptr && summary->data().has_value();
    };
    ASSERT_TRUE(host.StepUntil(summaryShown, kEndPanelFrames)) << "a skipped reveal shows the summary";
    auto* summary = LayerOf<UIPopupRewardLayer>(LayerType::PopupRewardLayer);
    ASSERT_TRUE(summary->data()->ChestRewards);
    EXPECT_EQ(summary->data()->ChestRewards->size(), 3u);
    host.Step(kHudPopupFrames);
    // Further frames pass with the summary open and the state must not move on; closing it below
    // is what releases the return.
    EXPECT_NE(gameplay->CurrentState(), GameplayState::MainMenu) << "the return waits for the summary";
    summary->CloseLayer();
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(Player().LevelDisplay, 2);
}

TEST_F(UIGamePlayEndGameTest, AWonChallengeNeitherAdvancesNorResetsTheGold) {
    gameplay->SetRunMode(std::make_unique<ChallengeLikeRunMode>(&runLog));
    // A balance beforehand makes a reset visible: kept gold ends at 50 + 10 = 60, whereas a reset
    // would leave 0.
    DataManager::ChangeGold(50, ActiveEvent::No, IsSave::No);
    const int goldBefore = Balance(ResourceTypes::Gold);
    hud->ShowEndGame(false);
    ASSERT_TRUE(StepUntilReady());
    hud->OnNormalEndGameClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(Player().LevelDisplay, 1);
    EXPECT_EQ(Balance(ResourceTypes::Gold), goldBefore + 10) << "the stage gold joins the kept balance";
    // The run mode is told of the claim once and asked for its own return screen once; a second
    // entry would mean that the return ran twice.
    EXPECT_EQ(std::count(runLog.begin(), runLog.end(), "mode:OnRunClaimed win"), 1);
    EXPECT_EQ(std::count(runLog.begin(), runLog.end(), "mode:ShowReturnScreen"), 1);
}

TEST_F(UIGamePlayEndGameTest, ReopeningThePanelStopsTheEarlierPresentation) {
    hud->ShowEndGame(false);
    const int first = hud->claimSession();
    // Reopened with no frame in between, while the first presentation is still under way. The
    // session number grows with each opening, and the title must end as the loss's, not the
    // earlier win's.
    hud->ShowEndGame(true);
    EXPECT_GT(hud->claimSession(), first);
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(title->text(), "level_complete");
}

TEST_F(UIGamePlayEndGameTest, WithoutItsPanelNodeOrTheWinScreenTheRunIsClaimedPlainlyAndLeft) {
    engine::Destroy(endGame);
    host.Step();
    // Clears the HUD's own reference after the node is destroyed, so that it sees a missing panel
    // and not a pointer to a dead one.
    hud->endGameNode = nullptr;
    // Goes through the state change, as a run's end does, instead of calling ShowEndGame. The
    // claim leads on to the menu, so it has to wait until this change has returned; made inside
    // it, the state would already have moved past EndGame.
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame) << "claimed outside the change of state";
    // The win screen the run's end falls back to has no template here either.
    ASSERT_TRUE(StepUntilMenu());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    // Even without a panel to press, the claim does its full work: the stage advances and the run
    // is counted, once each.
    EXPECT_EQ(Player().LevelDisplay, 2);
    EXPECT_EQ(Player().CompletedRunCount, 1);
}

}  // namespace
}  // namespace game::testing
