/*
 * Exercises the energy multiplier selector: its buttons, boost tag, fill bar, points and the
 * tutorial that leads from the next button to the start button. The fixture builds the whole
 * selector by hand on an inactive root, links its parts and then wakes it, with a layer manager
 * showing the main menu and a heart system supplying the tiers. Tests write the chosen tier,
 * energy or run count into the static player data, call Refresh or a select method, and step
 * frames where the bar or the tutorial follows per frame. Player data and the ad flag are static,
 * so the destructor resets both.
 */
#include "screens/main_menu/ui_energy_multiplier_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "offers/energy/heart_system.h"
#include "progression/progression_bar_service.h"
#include "services/playtime_tracker.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kSelectorFramesPerGroup = 3;

// Position and size matter here, unlike in a bare node, because the tutorial tests press at screen
// positions and compare them with the laid-out rects.
engine::RectTransform* AddSelectorRect(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                       engine::Vector2 size) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->SetParent(&parent, false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// The selector on a 1000 x 2000 canvas under the main menu (the root layer), with five points, its
// buttons, fill bar, text, tag and tutorial, over unlocked energy with the shipped tiers.
class UIEnergyMultiplierControllerTest : public ::testing::Test {
protected:
    UIEnergyMultiplierControllerTest() {
        // Set before the canvas exists, since the presses in the tutorial tests are given in
        // pixels of this screen.
        engine::Screen::SetResolution(1000, 2000);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // Exactly the run count at which energy unlocks; the locked case sets it back to 0.
        DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
        // Enough energy for the tutorial to offer tier 1; one test lowers it to 4 to take that
        // tier out of reach.
        DataManager::PlayerData->CurrentHeart = 100;
        hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();

        catalogue->Add(LayerType::MainMenuLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        catalogue->Add(LayerType::PopupRewardLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // The tutorial shows while the main menu is the top layer, so the menu has to be up before
        // the selector is tested.
        layers->ShowGroupLayerAsync(Group(LayerGroupType::Root, LayerType::MainMenuLayer));
        host.Step(kSelectorFramesPerGroup);

        engine::GameObject* root = engine::GameObject::Create("menu");
        root->SetActive(false);  // configured before it wakes
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        engine::GameObject* panel =
            AddSelectorRect(*root, "MultiplierPoints", {0, -600}, {700, 70})->gameObject();
        for (int i = 0; i < 5; ++i) {
            // The points stand at x = -280, -140, 0, 140 and 280. That spans 560, the width of the
            // fill below, so point i sits at the fraction i / 4 of the bar.
            engine::RectTransform* node =
                AddSelectorRect(*panel, "Point", {-280.0f + 140.0f * static_cast<float>(i), 0}, {124, 64});
            auto* point = node->gameObject()->AddComponent<MainmenuRewardMultiplierPoint>();
            point->rewardMultiplierText = AddSelectorRect(*node->gameObject(), "Multiplier", {0, 0}, {60, 60})
                                              ->gameObject()
                                              ->AddComponent<engine::Text>();
            point->selected = AddSelectorRect(*node->gameObject(), "Selected", {0, 0}, {0, 0})->gameObject();
            point->unselected =
                AddSelectorRect(*node->gameObject(), "Unselected", {0, 0}, {0, 0})->gameObject();
            point->passed = AddSelectorRect(*node->gameObject(), "Passed", {0, 0}, {0, 0})->gameObject();
        }
        // The points are never assigned to the selector, which collects them itself; they are
        // already parented beneath it when it wakes.
        selector = root->AddComponent<UIEnergyMultiplierController>();
        selector->multiplierPanel = panel;
        engine::GameObject* fill = AddSelectorRect(*panel, "Fill", {0, 0}, {560, 14})->gameObject();
        selector->multiplierSlider = fill->AddComponent<ImageSlider>();
        selector->multiplierSlider->filterImg = fill->AddComponent<engine::Image>();
        selector->currentMultiplierText =
            AddSelectorRect(*panel, "Text", {0, 70}, {200, 60})->gameObject()->AddComponent<engine::Text>();
        selector->boostTag = AddSelectorRect(*panel, "Boost", {230, 70}, {180, 48})->gameObject();
        selector->backRewardMultiplierButton = AddSelectorRect(*root, "Back", {-410, -600}, {80, 80})
                                                   ->gameObject()
                                                   ->AddComponent<engine::Button>();
        selector->nextRewardMultiplierButton = AddSelectorRect(*root, "Next", {410, -600}, {80, 80})
                                                   ->gameObject()
                                                   ->AddComponent<engine::Button>();
        selector->startGameButton = StartGameButton::BuildUnder(*root);
        // Covers the full canvas and starts inactive, so a test that finds it active knows that
        // the selector turned it on.
        selector->tutorialRoot = AddSelectorRect(*root, "Tutorial", {0, 0}, {1000, 2000})->gameObject();
        selector->tutorialRoot->SetActive(false);
        selector->tutorialHand = AddSelectorRect(*selector->tutorialRoot.Get(), "Hand", {0, 0}, {110, 130});
        root->SetActive(true);
    }
    ~UIEnergyMultiplierControllerTest() override {
        // A test that ends while the flag is set would otherwise hide the tutorial in the tests
        // after it.
        PlaytimeTracker::IsWatchingAds = false;
        DataManager::PlayerData.reset();
    }

    static ShowLayerGroupDataPtr Group(LayerGroupType type, LayerType layer) {
        auto group = std::make_shared<ShowLayerGroupData>();
        group->LayerGroupType = type;
        group->AddLayer(layer);
        return group;
    }
    // Compared by pointer with tutorialTarget(), and also used for the centre of a press on the
    // button.
    engine::RectTransform* NextRect() const {
        return selector->nextRewardMultiplierButton->gameObject()->GetComponent<engine::RectTransform>();
    }
    engine::RectTransform* StartRect() const {
        return selector->startGameButton->gameObject()->GetComponent<engine::RectTransform>();
    }
    // The index has to stay below the five points built above.
    const MainmenuRewardMultiplierPoint& Point(int index) const {
        return *selector->points()[static_cast<size_t>(index)].Get();
    }

    engine::TestHost host;
    HeartSystem* hearts = nullptr;
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    LayerManager* layers = nullptr;
    UIEnergyMultiplierController* selector = nullptr;
};

TEST_F(UIEnergyMultiplierControllerTest, WithOneTierBothButtonsAreOffAndNoTagOrTutorialShows) {
    // Keeps tier 0 alone, so there is nothing to step to and no interval for the bar to cover; its
    // progress is expected to be 0.
    hearts->HeartConfig->EnergyMultiplierTiers.resize(1);
    selector->Refresh();
    EXPECT_FALSE(selector->backRewardMultiplierButton->interactable());
    EXPECT_FALSE(selector->nextRewardMultiplierButton->interactable());
    EXPECT_FALSE(selector->boostTag->activeSelf());
    EXPECT_EQ(selector->tutorialTarget(), nullptr);
    EXPECT_FLOAT_EQ(selector->multiplierSlider->progress(), 0);
    EXPECT_FALSE(Point(1).gameObject()->activeSelf());
}

TEST_F(UIEnergyMultiplierControllerTest, TheLowestOfSeveralTiersShowsTheBoostTagAndOnlyTheNextButton) {
    selector->Refresh();
    EXPECT_FALSE(selector->backRewardMultiplierButton->interactable());
    EXPECT_TRUE(selector->nextRewardMultiplierButton->interactable());
    EXPECT_TRUE(selector->boostTag->activeSelf());
    EXPECT_EQ(selector->currentMultiplierText->text(), "x1");
    // Five tiers end at index 4, so 9 lies past the end. Next leaves the stored 9 untouched, while
    // previous counts from the tier shown, 4 - 1 = 3, and not from the stored value, which would
    // give 8.
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 9;
    selector->SelectNextTier();
    EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, 9) << "the last tier has no next";
    selector->SelectPreviousTier();
    EXPECT_EQ(DataManager::PlayerData->SelectedEnergyMultiplierTier, 3) << "relative to the last tier shown";
}

TEST_F(UIEnergyMultiplierControllerTest, TwoQuickNextsEnlargeTheFinalPointOnlyOnceTheBarArrives) {
    selector->Refresh();
    selector->SelectNextTier();
    // One frame sets the bar moving towards tier 1, so the second choice changes the target
    // mid-way.
    host.Step();
    selector->SelectNextTier();
    // The text follows the choice at once, while the bar and the points lag behind.
    EXPECT_EQ(selector->currentMultiplierText->text(), "x4");
    bool passedThroughTier1 = false;
    bool enlargedEarly = false;
    // The limit of 60 frames turns a bar that never arrives into a failed assertion below instead
    // of an endless loop.
    for (int frame = 0; frame < 60 && !selector->arrived(); ++frame) {
        // Tier 1 was chosen for a moment but may never count as settled; the selector has to go
        // from 0 straight to 2.
        passedThroughTier1 |= selector->settledTier() == 1;
        enlargedEarly |= Point(2).TargetScale() > 1.0f;
        host.Step();
    }
    EXPECT_FALSE(passedThroughTier1);
    EXPECT_FALSE(enlargedEarly);
    ASSERT_TRUE(selector->arrived());
    EXPECT_EQ(selector->settledTier(), 2);
    // Five tiers leave four intervals, so tier 2 is at progress 0.5 and 0.5 * 4 = 2. The bar
    // counts as arrived a little short of the exact spot, hence the tolerance.
    EXPECT_NEAR(selector->multiplierSlider->progress() * 4, 2,
                UIEnergyMultiplierController::kArrivalDistance);
    EXPECT_FLOAT_EQ(Point(2).TargetScale(), MainmenuRewardMultiplierPoint::kSelectedScale);
    EXPECT_TRUE(Point(2).selected->activeSelf());
}

TEST_F(UIEnergyMultiplierControllerTest, TheTutorialPointsAtNextThenStartAndEndsWithTheRun) {
    selector->Refresh();
    host.Step();
    EXPECT_EQ(selector->tutorialTarget(), NextRect());
    EXPECT_TRUE(selector->tutorialRoot->activeSelf());
    // A press in the middle of the target must not be taken for a dismissal; the tier changes by
    // the direct call below.
    engine::UIInput::PointerDown(NextRect()->GetScreenRect().center());
    host.Step();
    EXPECT_FALSE(UIEnergyMultiplierController::IsTutorialCompleted()) << "a press on the target";
    selector->SelectNextTier();
    EXPECT_EQ(selector->tutorialTarget(), StartRect());
    // Completion is set inside the call, but the overlay hides on the next frame, hence the step
    // before the last check on it.
    UIEnergyMultiplierController::NotifyRunStarted();
    EXPECT_TRUE(UIEnergyMultiplierController::IsTutorialCompleted());
    host.Step();
    EXPECT_FALSE(selector->tutorialRoot->activeSelf());
    // Back at tier 0 the first hint would apply again if the tutorial were still open, so a null
    // target shows that completion outlasts the tier change.
    selector->SelectPreviousTier();
    EXPECT_EQ(selector->tutorialTarget(), nullptr) << "for good";
}

TEST_F(UIEnergyMultiplierControllerTest, APressOutsideTheTargetEndsTheTutorialForGood) {
    selector->Refresh();
    host.Step();
    ASSERT_TRUE(selector->tutorialRoot->activeSelf());
    // Near a corner of the 1000 x 2000 screen, well away from the next button.
    engine::UIInput::PointerDown({20, 20});
    host.Step();
    EXPECT_TRUE(UIEnergyMultiplierController::IsTutorialCompleted());
    EXPECT_FALSE(selector->tutorialRoot->activeSelf());
    // Completion is recorded in the saved tutorial list under this id, not just in the selector.
    EXPECT_TRUE(DataManager::PlayerData->TutorialDataList->Find(UIEnergyMultiplierController::kTutorialId));
}

TEST_F(UIEnergyMultiplierControllerTest, TheTutorialHidesUnderAnotherLayerOrAnAdAndWhenTier1IsOutOfReach) {
    selector->Refresh();
    host.Step();
    ASSERT_TRUE(selector->tutorialRoot->activeSelf());
    // An ad or a covering layer hides the overlay without completing the tutorial, which is why it
    // can return once both are gone.
    PlaytimeTracker::IsWatchingAds = true;
    host.Step();
    EXPECT_FALSE(selector->tutorialRoot->activeSelf());
    PlaytimeTracker::IsWatchingAds = false;
    layers->ShowGroupLayerAsync(Group(LayerGroupType::Popup, LayerType::PopupRewardLayer));
    host.Step(kSelectorFramesPerGroup);
    EXPECT_FALSE(selector->tutorialRoot->activeSelf());
    layers->CloseLastLayerGroup();
    host.Step(kSelectorFramesPerGroup);
    EXPECT_TRUE(selector->tutorialRoot->activeSelf());

    // Here the target itself goes away, not merely the overlay, and Refresh alone is enough, with
    // no frame stepped.
    DataManager::PlayerData->CurrentHeart = 4;
    selector->Refresh();
    EXPECT_EQ(selector->tutorialTarget(), nullptr);
    EXPECT_FALSE(selector->tutorialRoot->activeSelf());
}

TEST_F(UIEnergyMultiplierControllerTest, WhileEnergyIsLockedTheSelectorHides) {
    // Written straight into the data, so the selector learns of the lock through the Refresh that
    // follows.
    DataManager::PlayerData->CompletedRunCount = 0;
    selector->Refresh();
    EXPECT_FALSE(selector->multiplierPanel->activeSelf());
    EXPECT_FALSE(selector->nextRewardMultiplierButton->gameObject()->activeSelf());
    EXPECT_FALSE(selector->boostTag->activeSelf());
    EXPECT_EQ(selector->tutorialTarget(), nullptr);
}

}  // namespace
}  // namespace game
