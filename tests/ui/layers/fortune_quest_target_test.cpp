// Where a Fortune quest's go button leads: each kind's destination, opened once the wheel's screens have
// closed (or left alone when it is already the current tab), and a quest of no kind that does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "events/fortune/fortune_quest_type_name.h"
#include "events/fortune/fortune_runtime.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/layer_type_name.h"
#include "ui/layers/ui_navigation_bar_layer.h"

namespace game {
namespace {

// Host steps allowed for each layer group to open or close; waits for two groups use twice this
// number.
constexpr int kFramesPerGroup = 3;

class FortuneQuestTargetTest : public ::testing::Test {
protected:
    FortuneQuestTargetTest() {
        // Only the Equipment wheel counts as active. The links are global, so the destructor puts
        // the saved ones back.
        FortuneRuntime::Link({.Initialize = [] { return true; },
                              .Clear = {},
                              .IsActive = [](FortuneType type) { return type == FortuneType::Equipment; }});
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->ShowMainMenuLayer();
        host.Step(kFramesPerGroup);
        // A bar keeps the current tab.
        engine::GameObject::Create("bar")->AddComponent<UINavigationBarLayer>();
        // The hook is static and captures this fixture, so it must be emptied before the fixture
        // goes. Each call adds one entry, such as "kind destination", built from the two names.
        LayerManager::OnFortuneQuestTargetOpened = [this](FortuneQuestType kind, LayerType destination) {
            told.push_back(FortuneQuestTypeName(kind) + " " + LayerTypeName(destination));
        };
    }
    ~FortuneQuestTargetTest() override {
        LayerManager::OnFortuneQuestTargetOpened = {};
        FortuneRuntime::Link(savedLinks_);
    }
    // The wheel's main screen with its quest screen over it.
    void OpenQuestScreen() {
        // Opens two groups, hence the double wait. A failed assertion here leaves only this
        // helper, not the test that called it.
        layers->ShowFortuneLayer(FortuneType::Equipment);
        layers->ShowFortuneQuestLayer(FortuneType::Equipment);
        host.Step(kFramesPerGroup * 2);
        ASSERT_TRUE(layers->GetShowingLayerTypes().contains(LayerType::FortuneEquipmentQuestLayer));
    }
    bool Shows(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }

    // Read by the member initializer, which runs before the constructor body replaces the links;
    // reading them later would save the test's own.
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
    engine::TestHost host;
    // Besides the two wheel screens it lists the destinations of the quest kinds and the feedback
    // popup that stands in for the pet screen when its data is not ready.
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
            LayerType::HeartLayer, LayerType::GemLayer, LayerType::MaintainInternetLayer,
            LayerType::FortuneEquipmentLayer, LayerType::FortuneEquipmentQuestLayer,
            LayerType::SpinFortuneLayer, LayerType::PopupFeedbackLayer, LayerType::ShopLayer,
            LayerType::HeroEquipmentLayer, LayerType::PetSummonLayer, LayerType::ChallengeLayer});
    LayerManager* layers = nullptr;
    std::vector<std::string> told;
};

TEST_F(FortuneQuestTargetTest, EachKindOpensItsPlaceAfterTheWheelsScreensCloseAndNoKindDoesNothing) {
    LayerOpenerLinks::Get().IsPetDataReady = [] { return true; };
    // One row of the table: the quest kind, the tab that is current when the button is pressed,
    // and what must follow. The destination is told even where opened is None, so the two are kept
    // apart.
    struct Case {
        FortuneQuestType kind;
        BottomBarTabType tab;
        LayerType opened;  // None: nothing new opens
        const char* destination;
    };
    // The same destination appears with and without an opening. KillEnemies starts on the Shop tab
    // and opens the main menu layer; CompleteStage starts on Home, is there already, and opens
    // nothing.
    const Case cases[] = {
        {FortuneQuestType::OpenEquipmentChest, BottomBarTabType::Home, LayerType::ShopLayer, "ShopLayer"},
        {FortuneQuestType::UpgradeEquipment, BottomBarTabType::Home, LayerType::HeroEquipmentLayer,
         "HeroEquipmentLayer"},
        {FortuneQuestType::MergeEquipment, BottomBarTabType::Equipment, LayerType::None,
         "HeroEquipmentLayer"},
        {FortuneQuestType::OpenEgg, BottomBarTabType::Home, LayerType::PetSummonLayer, "PetSummonLayer"},
        {FortuneQuestType::KillEnemiesChallenge, BottomBarTabType::Home, LayerType::ChallengeLayer,
         "ChallengeLayer"},
        {FortuneQuestType::KillEnemies, BottomBarTabType::Shop, LayerType::MainMenuLayer, "MainMenuLayer"},
        {FortuneQuestType::CompleteStage, BottomBarTabType::Home, LayerType::None, "MainMenuLayer"},
        {FortuneQuestType::SpendEnergy, BottomBarTabType::Shop, LayerType::MainMenuLayer, "MainMenuLayer"},
        {FortuneQuestType::CompleteRun, BottomBarTabType::Home, LayerType::None, "MainMenuLayer"},
        {FortuneQuestType::KillEnemiesMain, BottomBarTabType::Pet, LayerType::MainMenuLayer, "MainMenuLayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FortuneQuestTypeName(c.kind));
        OpenQuestScreen();
        // Set after the wheel's screens are open and before the jump, because the current tab
        // decides whether the destination is opened.
        GameEventBus::SetBottomBarTabActive(c.tab, false);
        // Taken while both wheel groups are showing. If nothing new opens, closing those two gives
        // before - 2; a destination opened by mistake would make it before - 1.
        const int before = layers->ShowingGroupCount();
        told.clear();
        layers->GoToFortuneQuestTarget(FortuneType::Equipment, c.kind);
        // Seven steps, one more than opening the two screens was given, since the destination
        // opens only after they have closed.
        host.Step(kFramesPerGroup * 2 + 1);
        EXPECT_FALSE(layers->ContainsFortuneGroup(FortuneType::Equipment));
        if (c.opened != LayerType::None) {
            EXPECT_TRUE(Shows(c.opened));
            ASSERT_NE(layers->LastShownGroup(), nullptr);
            EXPECT_TRUE(layers->LastShownGroup()->Lists(c.opened)) << "opened last";
        } else {
            EXPECT_EQ(layers->ShowingGroupCount(), before - 2) << "already the current tab";
        }
        // Comparing the whole list also checks that the destination is told exactly once.
        EXPECT_EQ(told, std::vector<std::string>{FortuneQuestTypeName(c.kind) + " " + c.destination});
        // Clears away this case's destination, so that it cannot satisfy the next case's checks.
        layers->CloseAllLayerGroups();
        host.Step(kFramesPerGroup);
    }

    OpenQuestScreen();
    told.clear();
    // Each call lacks one half of the target, first the quest kind and then the wheel. Both must
    // return without closing the quest screen or telling a destination.
    layers->GoToFortuneQuestTarget(FortuneType::Equipment, FortuneQuestType::None);
    layers->GoToFortuneQuestTarget(FortuneType::None, FortuneQuestType::KillEnemies);
    host.Step(kFramesPerGroup * 2);
    EXPECT_TRUE(Shows(LayerType::FortuneEquipmentQuestLayer)) << "a quest of no kind leads nowhere";
    EXPECT_TRUE(told.empty());
}

// The wheel's screens close here as well, but the feedback popup comes up in place of the pet
// screen. The hook stays silent, because no destination was reached.
TEST_F(FortuneQuestTargetTest, APetQuestWithoutPetDataSaysSoAndTellsNoDestination) {
    LayerOpenerLinks::Get().IsPetDataReady = [] { return false; };
    OpenQuestScreen();
    layers->GoToFortuneQuestTarget(FortuneType::Equipment, FortuneQuestType::OpenEgg);
    host.Step(kFramesPerGroup * 2 + 1);
    EXPECT_FALSE(layers->ContainsFortuneGroup(FortuneType::Equipment));
    ASSERT_NE(layers->LastShownGroup(), nullptr);
    EXPECT_TRUE(layers->LastShownGroup()->Lists(LayerType::PopupFeedbackLayer));
    EXPECT_FALSE(Shows(LayerType::PetSummonLayer));
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace game
