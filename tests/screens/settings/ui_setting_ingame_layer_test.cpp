/*
 * Opens the in-run settings over a live run and checks the three ways out: losing, closing and
 * returning to the main menu. SetUp starts the run, describes the layer to a catalogue, opens it
 * through the layer manager and asserts that the run is paused, so the tests share that starting
 * point. The end-of-run hook is replaced by a recorder, which lets a test tell a lost run from one
 * that was merely left.
 */
#include "screens/settings/ui_setting_ingame_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/feature_links.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "hero/combat_stats.h"
#include "run/run_end_fixture.h"
#include "screens/settings/return_main_menu_button.h"
#include "settings_screen_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Frames stepped after opening or closing, enough for the layer to reach its final active state.
constexpr int kIngameSettingsFrames = 3;

// A run in its loop whose HUD button opened the in-run settings (lose, return and two close buttons); the
// end of the run is recorded instead of showing a panel.
class UISettingIngameLayerTest : public testing::RunEndTest {
protected:
    void SetUp() override {
        LinkFeatures();  // the layer manager pauses the run through its links
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // The hook is static and its replacement captures this fixture, so TearDown must put the
        // old one back before the fixture is gone.
        savedShowEndGame = GameplayManager::ShowEndGame;
        GameplayManager::ShowEndGame = [this](bool isLoss) { endings.push_back(isLoss); };
        StartRun();
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::SettingIngameLayer, [](engine::GameObject& object, LayerType) {
            auto* settings = object.AddComponent<UISettingIngameLayer>();
            settings->loseButton = testing::AddSettingsNode<engine::Button>(object, "lose");
            // Two close buttons are needed to press a second one while the first close is still
            // running. Here emplace_back returns the new slot, which then receives the button.
            for (const char* name : {"close", "close_x"})
                settings->closeButtons.emplace_back() =
                    testing::AddSettingsNode<engine::Button>(object, name);
            auto* back = testing::AddSettingsNode<engine::Button>(object, "back");
            back->gameObject()->AddComponent<ReturnMainMenuButton>();
            return settings;
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->hasLayerRoot = false;
        layers->ShowSettingInGameLayer();
        host.Step(kIngameSettingsFrames);
        // The cast relies on the builder above, which registers a UISettingIngameLayer for this
        // layer type.
        screen = static_cast<UISettingIngameLayer*>(layers->GetLayerBase(LayerType::SettingIngameLayer));
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use screen
        // without checking it.
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsActive());
        ASSERT_EQ(gameplay->CurrentState(), GameplayState::Pause);
    }
    void TearDown() override {
        GameplayManager::ShowEndGame = savedShowEndGame;
        DataManager::PlayerData.reset();
    }

    // Looks a direct child up by the name the builder gave it, such as "back", for buttons that
    // the screen has no field for.
    engine::Button* Child(const char* name) const {
        return screen->gameObject()->transform()->Find(name)->gameObject()->GetComponent<engine::Button>();
    }
    // Reads the account's total, not a counter of the run.
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }

    std::function<void(bool)> savedShowEndGame;
    std::vector<bool> endings;
    LayerManager* layers = nullptr;
    UISettingIngameLayer* screen = nullptr;
};

TEST_F(UISettingIngameLayerTest, TheLoseButtonEndsThePausedRunAsALoss) {
    screen->loseButton->Press();
    EXPECT_EQ(Health(), 0);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(endings, (std::vector<bool>{true}));
    // The manager counts the layer as closed right after the press, while the layer itself turns
    // inactive only in the frames that follow.
    EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening());
    host.Step(kIngameSettingsFrames);
    EXPECT_FALSE(screen->IsActive());
    screen->loseButton->Press();  // a late press finds the run ended
    EXPECT_EQ(endings.size(), 1u);
}

TEST_F(UISettingIngameLayerTest, OnlyTheFirstCloseResumesTheRun) {
    screen->closeButtons[0]->Press();
    // No frame passes between the two presses, so this one arrives while the first close is under
    // way and must not act again.
    screen->closeButtons[1]->Press();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening());
    host.Step(kIngameSettingsFrames);
    EXPECT_FALSE(screen->IsActive());
    layers->ShowSettingInGameLayer();  // opens again, paused, with its closes armed
    host.Step(kIngameSettingsFrames);
    EXPECT_TRUE(screen->IsActive());
    // The flag has to be cleared on reopening, or the close buttons would stay dead the second
    // time.
    EXPECT_FALSE(screen->closing());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);
}

TEST_F(UISettingIngameLayerTest, TheReturnButtonRevokesTheRunsGoldOnceAndLeavesTheRun) {
    // Measured rather than assumed, since the test cares only about the change: 12 is added and 12
    // is taken back.
    const int before = Gold();
    hero->GetCombatStats()->AddCollectedGold(12, 0);
    ASSERT_EQ(Gold(), before + 12);
    engine::Button* back = Child("back");
    back->Press();
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    // Returning to the menu is not an ending, so the recorder stays empty.
    EXPECT_TRUE(endings.empty());
    // A second revocation would leave the account at before - 12.
    back->Press();
    EXPECT_EQ(Gold(), before);
}

}  // namespace
}  // namespace game
