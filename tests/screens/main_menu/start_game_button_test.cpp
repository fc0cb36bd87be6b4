#include "screens/main_menu/start_game_button.h"

#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "config/economy/heart_config_so.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "hero/player_control.h"
#include "offers/energy/heart_system.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/anim_scale_button.h"

namespace game {
namespace {

class StartGameButtonTest : public ::testing::Test {
protected:
    StartGameButtonTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageDatabase = std::make_shared<StageDatabaseSO>();
        auto stage = std::make_shared<StageConfigSO>();
        stage->StageEnemyConfigs.emplace_back(StageEnemyConfig{});
        holder->StageDatabase->Stages = {stage};
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        states = engine::GameObject::Create("states")->AddComponent<GameStateManager>();
    }
    ~StartGameButtonTest() override { DataManager::PlayerData.reset(); }

    // A run manager with an arena and a hero template.
    GameplayManager* AddRunManager() {
        auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->environmentControl =
            engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        engine::GameObject* hero = engine::GameObject::Create("hero");
        hero->AddComponent<PlayerControl>();
        gameplay->playerPrefab = hero;
        return gameplay;
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    GameStateManager* states = nullptr;
};

TEST_F(StartGameButtonTest, WithoutARunManagerNothingStarts) {
    EXPECT_FALSE(StartGameButton::TryStartGame());
    EXPECT_EQ(states->CurrentGameState, GameState::None);
}

TEST_F(StartGameButtonTest, WithoutAnEnergySystemRunsAreFree) {
    GameplayManager* gameplay = AddRunManager();
    DataManager::PlayerData->CurrentHeart = 0;

    EXPECT_TRUE(StartGameButton::TryStartGame());
    EXPECT_EQ(gameplay->PendingPlayType(), "home");
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(states->CurrentGameState, GameState::InGame);
}

TEST_F(StartGameButtonTest, AClickOnTheMenusStartButtonStartsARunFromHome) {
    GameplayManager* gameplay = AddRunManager();
    engine::GameObject* menu = engine::GameObject::Create("menu");
    StartGameButton* start = StartGameButton::BuildUnder(*menu);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->button);
    EXPECT_EQ(start->transform()->parent(), menu->transform());

    start->button->Press();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->PendingPlayType(), "home");
    EXPECT_EQ(states->CurrentGameState, GameState::InGame);
}

TEST_F(StartGameButtonTest, ShortOfEnergyTheEnergyOfferOpensInstead) {
    GameplayManager* gameplay = AddRunManager();
    auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 1;
    DataManager::PlayerData->CurrentHeart = 4;  // the second tier needs 5

    EXPECT_FALSE(StartGameButton::TryStartGame());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_TRUE(layers->IsShowing());  // the energy offer's group is under way
    EXPECT_NE(states->CurrentGameState, GameState::InGame);

    DataManager::PlayerData->CurrentHeart = 5;
    EXPECT_TRUE(StartGameButton::TryStartGame());
}

TEST_F(StartGameButtonTest, TheIdlePulseRestsExactlyWhileTheSelectedTierIsUnaffordable) {
    engine::GameObject* button = engine::GameObject::Create("start");
    button->AddComponent<engine::RectTransform>();
    auto* pulse = button->AddComponent<AnimScaleButton>();
    pulse->Reset();

    StartGameButton::DriveIdlePulse(pulse);
    EXPECT_TRUE(pulse->IsPlaying()) << "without an energy system runs are free";

    auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    DataManager::PlayerData->SelectedEnergyMultiplierTier = 1;
    DataManager::PlayerData->CurrentHeart = 4;  // the second tier needs 5
    host.Step(3);
    StartGameButton::DriveIdlePulse(pulse);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_EQ(button->transform()->localScale(), engine::Vector3(1.0f)) << "stopped at scale 1";

    DataManager::PlayerData->CurrentHeart = 5;
    StartGameButton::DriveIdlePulse(pulse);
    EXPECT_TRUE(pulse->IsPlaying());
    StartGameButton::DriveIdlePulse(nullptr);  // no pulse: nothing
}

}  // namespace
}  // namespace game
