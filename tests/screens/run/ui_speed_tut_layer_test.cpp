/*
 * Tests the tutorial layer that points at the speed button: when it appears, what it dims and
 * lifts, and what completes or ends it. The fixture reuses the HUD fixture, switches the tutorial
 * back on and gives the speed button a canvas whose sorting the tutorial may change. Most tests
 * call ShowHudAndTutorial() and then press, pause or close. With fund the tutorial dims the screen
 * and lifts the button; without fund it shows the hand alone. Completion is stored in the player
 * data, separately from the layer being hidden.
 */
#include "screens/run/ui_speed_tut_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/remote_data/remote_config_datas.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "run/gameplay_manager.h"
#include "screens/run/ui_game_play_layer_fixture.h"

namespace game {
namespace {

// Not zero, so ButtonAsBefore() can tell a restored order from one that was merely reset to 0.
constexpr int kButtonCanvasOrder = 5;

// The HUD's popups and the tutorial (hand, dimmer, hint and the hand's canvas); the speed button carries
// its own canvas, which the tutorial lifts above the dimmer.
class SpeedTutorialCatalogue : public testing::HudPopupCatalogue {
public:
    // The base constructor has already registered the popups, so this catalogue serves both them
    // and the tutorial. The template wires the layer's fields by hand, and the hand's canvas sits
    // on the hand's own node so that it can be sorted apart from the dimmer.
    SpeedTutorialCatalogue() {
        Add(LayerType::SpeedTutLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            object.AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
            auto* tutorial = object.AddComponent<UISpeedTutLayer>();
            tutorial->dimImage = testing::AddHudNode<engine::Image>(object, "Dim");
            tutorial->hintText = testing::AddHudNode<engine::Text>(object, "Hint");
            tutorial->hand = testing::AddHudNode<engine::RectTransform>(object, "Hand");
            tutorial->handCanvas = tutorial->hand->gameObject()->AddComponent<engine::Canvas>();
            return tutorial;
        });
    }
};

class UISpeedTutLayerTest : public testing::UIGamePlayLayerFixture {
protected:
    // The base constructor switched the tutorial off with a stored 0, and deleting the key brings
    // back the default. The catalogue is replaced before any layer is requested, and the button
    // gets its canvas before the HUD is first shown.
    UISpeedTutLayerTest() {
        engine::PlayerPrefs::DeleteKey(RemoteConfigDatas::X2TutorialEnabledKey);
        layers->layerReferenceSO = std::make_shared<SpeedTutorialCatalogue>();
        buttonCanvas = hud->speedButton->gameObject()->AddComponent<engine::Canvas>();
        buttonCanvas->SetSortingOrder(kButtonCanvasOrder);
        hud->speedButtonCanvas = buttonCanvas;
    }
    // Preferences outlive the fixture, so a test that stored 0 must not leave it for others.
    ~UISpeedTutLayerTest() override {
        engine::PlayerPrefs::DeleteKey(RemoteConfigDatas::X2TutorialEnabledKey);
    }

    // The HUD shown for the run, and the frames the tutorial's request takes to show.
    UISpeedTutLayer* ShowHudAndTutorial() {
        // Returns null both when no tutorial is live and when one exists but is not showing, so a
        // null result means only that it is not on screen.
        ShowHud();
        host.Step(testing::kHudPopupFrames + 1);
        UISpeedTutLayer* tutorial = UISpeedTutLayer::Live();
        return tutorial != nullptr && tutorial->isShowing() ? tutorial : nullptr;
    }
    // True only when the dimmer is visible and the layer also blocks input. A false result
    // therefore does not tell which of the two is off.
    bool Dimmed(const UISpeedTutLayer& tutorial) const {
        return tutorial.dimImage->gameObject()->activeSelf() && tutorial.canvasGroup()->blocksRaycasts();
    }
    bool ButtonLifted() const {
        return buttonCanvas->overrideSorting() &&
               buttonCanvas->sortingOrder() == UISpeedTutLayer::kLiftedCanvasSortOrder;
    }
    bool ButtonAsBefore() const {
        return !buttonCanvas->overrideSorting() && buttonCanvas->sortingOrder() == kButtonCanvasOrder;
    }
    // A missing record, an empty one and one without completed steps all give an empty list, so a
    // test can compare the result without checking each level.
    std::vector<int> StoredSteps() const {
        const auto* record = DataManager::PlayerData->TutorialDataList->Find(UISpeedTutLayer::kTutorialId);
        return record != nullptr && *record && (*record)->StepComplete ? *(*record)->StepComplete
                                                                       : std::vector<int>{};
    }

    engine::Canvas* buttonCanvas = nullptr;
};

// The fund is empty here. Nothing is dimmed, so the button keeps its own canvas settings and there
// is no hint; the hand alone is sorted to its fixed order.
TEST_F(UISpeedTutLayerTest, WithoutFundOnlyTheHandPointsAtTheButton) {
    UISpeedTutLayer* tutorial = ShowHudAndTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->hand->gameObject()->activeSelf());
    EXPECT_FALSE(Dimmed(*tutorial));
    EXPECT_FALSE(tutorial->hintText->gameObject()->activeSelf());
    EXPECT_TRUE(ButtonAsBefore());
    EXPECT_EQ(tutorial->handCanvas->sortingOrder(), UISpeedTutLayer::HandSortingOrder);
}

TEST_F(UISpeedTutLayerTest, APauseDropsTheDimmerAndPutsTheButtonBackUntilPlayResumes) {
    AddFund(600);
    UISpeedTutLayer* tutorial = ShowHudAndTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(Dimmed(*tutorial));
    EXPECT_TRUE(ButtonLifted());
    EXPECT_EQ(tutorial->hintText->text(), TextUtility::GetI2("x2_tut_hint"));

    ASSERT_TRUE(gameplay->PauseGameplay());
    // The tutorial follows the run's state frame by frame, so one frame must pass after each pause
    // or resume before the checks.
    host.Step();
    EXPECT_FALSE(Dimmed(*tutorial));
    EXPECT_TRUE(ButtonAsBefore());
    EXPECT_TRUE(tutorial->hand->gameObject()->activeSelf());

    ASSERT_TRUE(gameplay->ResumeGameplay());
    host.Step();
    EXPECT_TRUE(Dimmed(*tutorial));
    EXPECT_TRUE(ButtonLifted());

    // Closing the HUD ends the tutorial and restores the button, but does not count as completion;
    // only a press does that in these tests.
    hud->CloseLayerAsync(true);
    host.Step();
    EXPECT_FALSE(tutorial->isShowing()) << "the HUD's close ends the tutorial";
    EXPECT_TRUE(ButtonAsBefore());
    EXPECT_FALSE(UISpeedTutLayer::IsCompleted());
}

TEST_F(UISpeedTutLayerTest, APressCompletesItForGoodEvenWhenItOpensTheOffer) {
    UISpeedTutLayer* tutorial = ShowHudAndTutorial();
    ASSERT_NE(tutorial, nullptr);
    // With no fund the press cannot switch double speed on and opens the offer instead. Both
    // effects are expected from the one press: the tutorial is completed and the offer is open.
    hud->OnSpeedButtonClick();
    EXPECT_TRUE(UISpeedTutLayer::IsCompleted());
    EXPECT_EQ(StoredSteps(), std::vector<int>{UISpeedTutLayer::kCompletedStep});
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_TRUE(hud->IsX2OfferOpen()) << "the press still did its own work";

    hud->CloseLayerAsync(true);
    // Showing the HUD again is what would request the tutorial, so null here proves that the
    // stored completion is respected.
    EXPECT_EQ(ShowHudAndTutorial(), nullptr) << "a completed tutorial never comes back";
}

TEST_F(UISpeedTutLayerTest, SwitchedOffRemotelyItNeitherStartsNorCompletes) {
    // Must come before the HUD is shown, since showing it is what starts the tutorial.
    engine::PlayerPrefs::SetInt(RemoteConfigDatas::X2TutorialEnabledKey, 0);
    EXPECT_EQ(ShowHudAndTutorial(), nullptr);
    EXPECT_EQ(layers->GetLayerBase(LayerType::SpeedTutLayer), nullptr) << "never asked for";
    // The same press that completes a running tutorial must store nothing when none was started,
    // so that it can still appear once switched on.
    hud->OnSpeedButtonClick();
    EXPECT_FALSE(UISpeedTutLayer::IsCompleted());
}

TEST_F(UISpeedTutLayerTest, RequestsWithinTwoSecondsCountOnce) {
    engine::RectTransform* target = hud->speedButton->gameObject()->GetComponent<engine::RectTransform>();
    // The HUD is not shown through ShowHud() here, so these two calls are the only requests. No
    // time is stepped between them, which puts the second inside the two-second window, and one
    // group must result.
    UISpeedTutLayer::Begin(target, hud->canvas(), buttonCanvas);
    UISpeedTutLayer::Begin(target, hud->canvas(), buttonCanvas);
    host.Step(testing::kHudPopupFrames * 2);
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    ASSERT_NE(UISpeedTutLayer::Live(), nullptr);
    EXPECT_TRUE(UISpeedTutLayer::Live()->isShowing());
}

TEST_F(UISpeedTutLayerTest, TheLayerRefusesClosesItDidNotStart) {
    UISpeedTutLayer* tutorial = ShowHudAndTutorial();
    ASSERT_NE(tutorial, nullptr);
    // Ordinary hide, close and sort calls from outside must change nothing: the layer stays
    // visible at its fixed order, not at 3. Only the static End() takes it down.
    tutorial->HideLayerAsync();
    tutorial->CloseLayerAsync(true);
    tutorial->SetSortOrder(3, true);
    EXPECT_TRUE(tutorial->isShowing());
    EXPECT_EQ(tutorial->canvas()->sortingOrder(), UISpeedTutLayer::kLayerSortOrder);
    UISpeedTutLayer::End();
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_FALSE(tutorial->IsActive());
}

}  // namespace
}  // namespace game
