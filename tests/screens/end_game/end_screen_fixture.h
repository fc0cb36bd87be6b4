/*
 * Builds the stage on which the end-screen tests run. A catalogue registers one builder per layer
 * type, and each builder hangs the buttons, texts and rows a screen needs on the game object it is
 * given and links them into the screen's fields. The fixture installs that catalogue before it
 * shows the HUD, puts the player on stage 1 and listens to the claim flow, so a test can end the
 * run, step frames until the chosen screen has settled, press its buttons and read the recorded
 * claims. The claim event and the forced screen choice are static state, which the destructor puts
 * back for the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/level_config.h"
#include "config/remote_data/remote_config_datas.h"
#include "engine/platform/player_prefs.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "reward_views/reward_view_scene.h"
#include "screens/end_game/end_screen_choice.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/ui_keep_playing_layer.h"
#include "screens/end_game/ui_losegame_layer.h"
#include "screens/end_game/ui_wingame_layer.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/ui_game_play_layer_fixture.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/widgets/bars/image_slider.h"

namespace game::testing {

// Enough frames at 60 a second for a screen to open and for the claim's 1.1-s wait.
constexpr int kEndScreenFrames = 200;

// The nodes both end screens share: both sections, both buttons, both row containers and the title.
inline void AddEndScreenNodes(engine::GameObject& object, EndGameScreenLayer& screen) {
    // Both sections must exist before the row containers, because the containers are created as
    // children of the section nodes and therefore hide and show with them.
    screen.collectNormal = AddHudNode<engine::RectTransform>(object, "CollectNormal");
    screen.collectReward = AddHudNode<engine::RectTransform>(object, "CollectReward");
    screen.normalCollectedItemsContainer =
        AddHudNode<engine::RectTransform>(*screen.collectNormal.Get()->gameObject(), "normal_rows");
    screen.x2CollectedItemsContainer =
        AddHudNode<engine::RectTransform>(*screen.collectReward.Get()->gameObject(), "x2_rows");
    screen.continueButton = AddHudNode<engine::Button>(object, "end_continue");
    screen.adsX2RewardButton = AddHudNode<engine::Button>(object, "end_x2");
    screen.titleText = AddHudNode<engine::Text>(object, "end_title");
    screen.itemCollectedEndGamePrefab = RewardViewScene::MakeView("row");
}

// Turns a raw pointer into a link, deducing T, so that a vector of links can be filled from a
// braced list or by push_back. Single link fields take the pointer by plain assignment and do not
// need it.
template <class T>
engine::ObjectLink<T> LinkTo(T* target) {
    engine::ObjectLink<T> link;
    link = target;
    return link;
}

// The HUD's popups and both end screens. The lose screen's bar is 200 wide (x from -100 to 100) and its
// marker template comes from a stand-in HUD with the marker at
// "Panel/Top/TopInfor/ProgessKill/ProgessUnlock".
class EndScreenCatalogue : public HudPopupCatalogue {
public:
    EndScreenCatalogue() {
        Add(LayerType::WingameLayer, [](engine::GameObject& object, LayerType) {
            auto* screen = object.AddComponent<UIWingameLayer>();
            AddEndScreenNodes(object, *screen);
            return screen;
        });
        Add(LayerType::LosegameLayer, [](engine::GameObject& object, LayerType) {
            auto* screen = object.AddComponent<UILosegameLayer>();
            AddEndScreenNodes(object, *screen);
            // The fill and the kill marker are both children of this bar, so the marker's anchored
            // x is measured along it: with a width of 200, a progress of 0.6 lies at -100 + 0.6 *
            // 200 = 20.
            engine::RectTransform* bar = AddHudNode<engine::RectTransform>(object, "lose_bar");
            bar->SetSizeDelta({200, 20});
            engine::RectTransform* fill = AddHudNode<engine::RectTransform>(*bar->gameObject(), "lose_fill");
            fill->SetSizeDelta({200, 20});
            // The Image has to be added before the slider is wired, since filterImg is looked up
            // on this same node two lines further down.
            fill->gameObject()->AddComponent<engine::Image>();
            auto* slider = fill->gameObject()->AddComponent<ImageSlider>();
            slider->filterImg = fill->gameObject()->GetComponent<engine::Image>();
            screen->enemyKillProgressSlider = slider;
            screen->enemyKillProgressFill = fill;
            screen->enemyKillMarker = AddHudNode<engine::RectTransform>(*bar->gameObject(), "lose_kill");
            screen->killCountText =
                AddHudNode<engine::Text>(*screen->enemyKillMarker.Get()->gameObject(), "lose_kill_text");
            // The builder captures nothing, which is why StandInHudSource is static: it can be
            // called here without a catalogue instance.
            screen->gameplayProgressionSourcePrefab = StandInHudSource();
            return screen;
        });
        Add(LayerType::KeepPlayingLayer, [](engine::GameObject& object, LayerType) {
            auto* screen = object.AddComponent<UIKeepPlayingLayer>();
            screen->closeButtons = {LinkTo(AddHudNode<engine::Button>(object, "keep_close"))};
            screen->continueButton = AddHudNode<engine::Button>(object, "keep_continue");
            screen->resumeButton = AddHudNode<engine::Button>(object, "keep_resume");
            screen->rewardContainer = AddHudNode<engine::RectTransform>(object, "keep_rows");
            // The row serves as the template for the popup's reward views. Its amount text is
            // linked because the tests read the listed quantities through quantityText.
            auto* row = AddHudNode<UIRewardItem>(object, "keep_row");
            row->quantityText = AddHudNode<engine::Text>(*row->gameObject(), "keep_row_amount");
            screen->rewardItemPrefab = row;
            return screen;
        });
        Add(LayerType::EndGameLayer, [](engine::GameObject& object, LayerType) {
            auto* screen = object.AddComponent<UIEndGameLayer>();
            auto* victory = AddHudNode<VictoryPanel>(object, "victory");
            victory->freeButton = AddHudNode<engine::Button>(*victory->gameObject(), "victory_free");
            victory->claimButton = AddHudNode<engine::Button>(*victory->gameObject(), "victory_claim");
            victory->continueButton = AddHudNode<engine::Button>(*victory->gameObject(), "victory_continue");
            victory->claimTxts = {LinkTo(AddHudNode<engine::Text>(*victory->gameObject(), "victory_bonus"))};
            auto* slider = AddHudNode<BonusSlidePanel>(*victory->gameObject(), "slider");
            slider->arrowTrans = AddHudNode<engine::RectTransform>(*slider->gameObject(), "arrow");
            // Half of this width is the margin the sweep keeps at both ends: with 20, the arrow's
            // left end is 10 and its right end lies 10 before the last edge.
            slider->arrowTrans.Get()->SetSizeDelta({20, 20});
            // Bonus values and range widths are paired by index, so this list and the width list
            // below must stay the same length and in the same order. Widths of 100, 80 and 100
            // give running edges of 100, 180 and 280, hence a bonus of 1 up to x 100, 1.5 up to
            // 180 and 2 beyond.
            slider->bonusRangeItems = {{.bonusValue = 1}, {.bonusValue = 1.5f}, {.bonusValue = 2}};
            for (float width : {100.0f, 80.0f, 100.0f}) {
                engine::RectTransform* rect =
                    AddHudNode<engine::RectTransform>(*slider->gameObject(), "range");
                rect->SetSizeDelta({width, 20});
                slider->itemRects.push_back(LinkTo(rect));
            }
            victory->bonusSlidePanel = slider;
            auto* lose = AddHudNode<LosePanel>(object, "lose");
            lose->mainMenuButton = AddHudNode<engine::Button>(*lose->gameObject(), "lose_menu");
            lose->replayButton = AddHudNode<engine::Button>(*lose->gameObject(), "lose_replay");
            screen->victoryPanel = victory;
            screen->losePanel = lose;
            return screen;
        });
        // The tests touch no nodes of these three layers, so a bare layer of the requested type is
        // enough. The main menu is the one ShowRootGroup builds its group from.
        for (LayerType layerType :
             {LayerType::PopupPreLose, LayerType::SupportPackLayer, LayerType::MainMenuLayer})
            Add(layerType,
                [](engine::GameObject& object, LayerType type) { return AddLayerOfType(object, type); });
    }

    // Builds the hierarchy in which the lose screen finds its marker template. The node names are
    // a lookup path and must stay exactly as spelled.
    static engine::GameObject* StandInHudSource() {
        engine::GameObject* source = engine::GameObject::Create("hud_source");
        // The source stays inactive because it is there to supply nodes, not to be a second HUD on
        // show.
        source->SetActive(false);
        engine::GameObject* node = source;
        // Each pass makes the new node the parent of the next, so the names form one chain and
        // node ends on the deepest of them, the marker itself.
        for (const char* name : {"Panel", "Top", "TopInfor", "ProgessKill", "ProgessUnlock"})
            node = AddHudNode<engine::RectTransform>(*node, name)->gameObject();
        engine::RectTransform* description = AddHudNode<engine::RectTransform>(*node, "Description");
        // This is the sole Text below the marker, so a test can read a marker's label as the first
        // Text among its children.
        AddHudNode<engine::Text>(*description->gameObject(), UILosegameLayer::DescriptionNodeName);
        return source;
    }
};

// A run in its loop on stage 1 whose end opens the chosen end screen; the claims granted are recorded.
class EndScreenFixture : public UIGamePlayLayerFixture {
protected:
    EndScreenFixture() {
        // The catalogue has to be in place before ShowHud below, as the HUD's own popups come from
        // it too.
        layers->layerReferenceSO = std::make_shared<EndScreenCatalogue>();
        claimHandler = MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler::Closure(
            [this](const EndGameClaimFlow::ClaimReport& report) { claims.push_back(report); });
        // The closure holds this pointer, and the event outlives the fixture, so the destructor
        // must unsubscribe. Reports are copied into claims and stay readable after the flow has
        // finished.
        EndGameClaimFlow::OnClaimed += claimHandler;
        Player().LevelProgress = 1;
        Player().LevelDisplay = 1;
        ShowHud();
    }
    ~EndScreenFixture() override {
        EndGameClaimFlow::OnClaimed -= claimHandler;
        // A choice left behind would decide which screen the next test's run ends on.
        EndScreenChoice::Forced.reset();
    }

    // Two campaign stages paying kStageGold and 40 at their end, and the root group shown.
    static constexpr int kStageGold = 25;
    void UseTwoPayingStages() {
        // Replaces the whole stage list, so it belongs before anything that reads a stage's gold.
        // Entry 0 is stage 1, the stage the fixture's player is on, which makes kStageGold the
        // payment for a win there.
        holder->LevelConfigSO = std::make_shared<LevelConfigSO>();
        holder->LevelConfigSO->LevelConfigDataList.resize(2);
        holder->LevelConfigSO->LevelConfigDataList[0].GoldReward = kStageGold;
        holder->LevelConfigSO->LevelConfigDataList[1].GoldReward = 40;
        holder->LevelConfigSO->Renumber();
        ShowRootGroup();
    }

    // Ends the run and opens the screen as the run's end does with the screen chosen.
    template <class Screen>
    Screen* OpenScreen(LayerType screenType) {
        // Set before the state change, so that the end of the run already finds the choice. It
        // stays in force until the fixture is destroyed.
        EndScreenChoice::Forced = screenType;
        gameplay->ChangeState(GameplayState::EndGame);
        return StepUntilShown<Screen>(screenType);
    }
    template <class Screen>
    Screen* StepUntilShown(LayerType screenType) {
        // Finding the layer is not enough: while IsShowing holds, the opening is still under way
        // and the screen may not be filled. Callers check the result for null, which is also what
        // a layer that never appeared gives.
        host.StepUntil([&] { return ShownScreen<Screen>(screenType) != nullptr && !layers->IsShowing(); },
                       kEndScreenFrames);
        return ShownScreen<Screen>(screenType);
    }
    template <class Screen>
    Screen* ShownScreen(LayerType screenType) const {
        // The cast gives null both for a layer that is not there and for one of another class.
        return dynamic_cast<Screen*>(layers->GetLayerBase(screenType));
    }
    // A root group for the popups to close down to, as the run's screens are in the game.
    void ShowRootGroup() {
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::MainMenuLayer));
        // Waits for exactly one group, so it has to be called before any popup is opened.
        host.StepUntil([this] { return !layers->IsShowing() && layers->ShowingGroupCount() == 1; },
                       kEndScreenFrames);
    }
    bool StepUntilMenu() {
        // Returns whether the menu was reached within the frame limit, so callers should assert on
        // it and not merely call it.
        return host.StepUntil([this] { return gameplay->CurrentState() == GameplayState::MainMenu; },
                              kEndScreenFrames);
    }
    void UseUpTheVideoQuota() {
        // A limit of 1 and one recorded view leave 0 videos for the day. Call it before the screen
        // opens, as the video section is hidden or shown at opening.
        engine::PlayerPrefs::SetInt(RemoteConfigDatas::EndGameRewardedAdsDailyLimitKey, 1);
        EndGameRewardedAdQuota::RecordCompletedView();
    }

    std::vector<EndGameClaimFlow::ClaimReport> claims;
    // Kept as a member because the destructor must remove the same handler that the constructor
    // added.
    MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler claimHandler;
};

}  // namespace game::testing
