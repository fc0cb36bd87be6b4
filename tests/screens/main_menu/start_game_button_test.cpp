#include "screens/main_menu/start_game_button.h"

#include <gtest/gtest.h>

#include "config/economy/heart_config_so.h"
#include "config/stage_config.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/energy/heart_system.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

class StartGameButtonTest : public ::testing::Test {
protected:
    StartGameButtonTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        states = engine::GameObject::Create("states")->AddComponent<GameStateManager>();
    }
    ~StartGameButtonTest() override { DataManager::PlayerData.reset(); }

    GameplayManager* AddRunManager() {
        return engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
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
    EXPECT_EQ(gameplay->RunEntry(), "home");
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

}  // namespace
}  // namespace game
