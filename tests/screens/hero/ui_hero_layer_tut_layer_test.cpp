/*
 * Runs the hero tutorial tour in a layer manager with queued taps and stepped frames, and checks
 * when it moves on, ends or stays open. The fixture creates the save and the objects to point at,
 * requests the tour through its static entry point and runs frames until it is up. Each test then
 * queues input or sends a notice and steps the host, since nothing reaches the tour before the
 * next frame. Results are read from the tour, the layer manager and the steps stored in the save.
 */
#include "screens/hero/ui_hero_layer_tut_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "services/playtime_tracker.h"
#include "support/layer_catalogue.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"

namespace game {
namespace {

using TourStep = UIHeroLayerTutLayer::TutorialStep;

// A new player's save, the navigation bar's hero tab and an owned hero card to point at, and the tour
// shown by the layer manager as its only group (no root kept).
class UIHeroLayerTutLayerTest : public ::testing::Test {
protected:
    // The save, the hero tab and the catalogue must be in place before the tour is requested in
    // the last lines.
    UIHeroLayerTutLayerTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        engine::GameObject* tab = engine::GameObject::Create("HeroButton");
        tab->AddComponent<engine::RectTransform>();
        tab->AddComponent<HeroButton>();
        engine::GameObject* cardObject = engine::GameObject::Create("Card");
        card = cardObject->AddComponent<engine::RectTransform>();

        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        // With no root group kept, the count of showing groups can fall to 0 when the tour goes.
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // Builds the tour by hand instead of from a template, so the hand it points with has to be
        // created and linked here.
        catalogue->Add(LayerType::HeroLayerTutLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            auto* screen = object.AddComponent<UIHeroLayerTutLayer>();
            engine::GameObject* hand = engine::GameObject::Create("Hand");
            hand->SetParent(&object, false);
            screen->hand = hand->AddComponent<engine::RectTransform>();
            return screen;
        });
        layers->layerReferenceSO = catalogue;
        UIHeroLayerTutLayer::ShowForNewHeroLayerUnlock();
        // The tour is looked up only after these frames; if it did not appear, tour is null and
        // the ASSERT at the start of each test stops there.
        host.Step(4);
        tour = dynamic_cast<UIHeroLayerTutLayer*>(layers->GetLayerBase(LayerType::HeroLayerTutLayer));
    }
    // Both values are global and would carry over into the next test, even when this one stops
    // early at an ASSERT.
    ~UIHeroLayerTutLayerTest() override {
        PlaytimeTracker::IsWatchingAds = false;
        DataManager::PlayerData.reset();
    }

    // A tap on nothing in particular: its press and release reach the screens in the next frame.
    static void Tap() {
        engine::EventSystem::Current()->QueuePointerDown({5.0f, 5.0f});
        engine::EventSystem::Current()->QueuePointerUp({5.0f, 5.0f});
    }

    // A missing record, an empty one and one without a step list all give an empty vector, so
    // empty means that no step is stored.
    std::vector<int> StoredSteps() const {
        const auto* record =
            DataManager::PlayerData->TutorialDataList->Find(UIHeroLayerTutLayer::kTutorialId);
        return record != nullptr && *record && (*record)->StepComplete ? *(*record)->StepComplete
                                                                       : std::vector<int>{};
    }

    // Constructed before the constructor's body, which already creates game objects.
    engine::TestHost host;
    LayerManager* layers = nullptr;
    engine::RectTransform* card = nullptr;
    UIHeroLayerTutLayer* tour = nullptr;
};

TEST_F(UIHeroLayerTutLayerTest, ATapOnTheHeroTabKeepsTheTourAndAStrayTapEndsItAsDone) {
    ASSERT_NE(tour, nullptr);
    ASSERT_EQ(tour->currentStep(), TourStep::OpenHeroLayer);
    ASSERT_TRUE(tour->hand->gameObject()->activeSelf()) << "pointing at the hero tab";

    Tap();
    // Sent before the frame that delivers the tap, so the tour can tell this tap from a stray one.
    // The second tap below has no such notice and ends the tour.
    UIHeroLayerTutLayer::NotifyHeroLayerTabPressed();
    host.Step(2);
    EXPECT_TRUE(UIHeroLayerTutLayer::IsTutorialActive());
    EXPECT_TRUE(StoredSteps().empty());

    Tap();
    host.Step(2);
    EXPECT_FALSE(UIHeroLayerTutLayer::IsTutorialActive());
    EXPECT_TRUE(UIHeroLayerTutLayer::IsCompleted());
    EXPECT_EQ(StoredSteps(), std::vector<int>{4});
    EXPECT_FALSE(tour->IsActive()) << "the tour closed itself";
    EXPECT_EQ(layers->ShowingGroupCount(), 0);

    UIHeroLayerTutLayer::ShowForNewHeroLayerUnlock();
    // As many frames as the fixture gives the first showing, so an inactive tour here was refused
    // and is not merely late.
    host.Step(4);
    EXPECT_FALSE(tour->IsActive()) << "a finished tour is never shown again";
}

TEST_F(UIHeroLayerTutLayerTest, AReleaseInTheFrameTheStepIsShownIsIgnored) {
    ASSERT_NE(tour, nullptr);
    bool advance = false;
    // The hook changes the step during the same frame in which the tap arrives. The exchange
    // clears the flag, so the notice is sent once and not again in the second frame.
    host.host().AddInputHook([&advance, this] {
        if (std::exchange(advance, false)) UIHeroLayerTutLayer::NotifyHeroLayerOpened(card);
    });
    advance = true;
    Tap();
    host.Step(2);
    EXPECT_TRUE(UIHeroLayerTutLayer::IsTutorialActive());
    // Shows that the notice did arrive: the tour moved on to the next step, and the release did
    // not end it.
    EXPECT_EQ(tour->currentStep(), TourStep::SelectHero);
}

TEST_F(UIHeroLayerTutLayerTest, TapsAreIgnoredForHalfASecondAfterAnAd) {
    ASSERT_NE(tour, nullptr);
    PlaytimeTracker::IsWatchingAds = true;
    Tap();
    host.Step(2);
    PlaytimeTracker::IsWatchingAds = false;
    // Gives the tour one frame to see that the ad is over before the next tap is queued.
    host.Step();
    Tap();
    host.Step(2);
    EXPECT_TRUE(UIHeroLayerTutLayer::IsTutorialActive()) << "within 0.5 s of the ad";
    // With the three frames already run, 33 frames lie between the end of the ad and the last tap,
    // which is then accepted.
    host.Step(30);
    Tap();
    host.Step(2);
    EXPECT_FALSE(UIHeroLayerTutLayer::IsTutorialActive());
}

// The manager and the tour disagree on purpose here: the manager drops its group at once, while
// the tour stays active.
TEST_F(UIHeroLayerTutLayerTest, AForeignCloseIsRefusedAndLeavesNoStaleGroup) {
    ASSERT_NE(tour, nullptr);
    ASSERT_EQ(layers->ShowingGroupCount(), 1);
    layers->CloseLastLayerGroup();
    host.Step();
    EXPECT_TRUE(tour->IsActive()) << "the running tour refuses a close it did not start";
    EXPECT_EQ(layers->ShowingGroupCount(), 0);
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::HeroLayerTutLayer));

    // The tour has to be able to close although the manager no longer lists it.
    Tap();
    host.Step(2);
    EXPECT_FALSE(tour->IsActive()) << "it still closes itself when done";
}

}  // namespace
}  // namespace game
