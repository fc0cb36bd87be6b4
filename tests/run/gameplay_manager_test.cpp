#include "run/gameplay_manager.h"

#include <gtest/gtest.h>

#include "config/hero_database.h"
#include "config/stage_config.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/environment_control.h"

namespace game {
namespace {

class GameplayManagerTest : public ::testing::Test {
protected:
    GameplayManagerTest() {
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        arena = engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        arena->playerStartPosition = engine::Vector3(1.0f, 0.0f, 2.0f);
        gameplay->environmentControl = arena;
    }

    engine::TestHost host;
    GameplayManager* gameplay = nullptr;
    EnvironmentControl* arena = nullptr;
};

TEST_F(GameplayManagerTest, PrewarmTokenLivesOnlyInTheMainMenu) {
    const engine::CancellationToken token = gameplay->PrewarmCancellationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(gameplay->PrewarmCancellationToken().IsCancellationRequested());

    gameplay->ChangeState(GameplayState::LoadLevel);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(gameplay->PrewarmCancellationToken().IsCancellationRequested());

    gameplay->ChangeState(GameplayState::MainMenu);
    const engine::CancellationToken fresh = gameplay->PrewarmCancellationToken();
    engine::DestroyImmediate(gameplay->gameObject());
    EXPECT_TRUE(fresh.IsCancellationRequested());
}

TEST_F(GameplayManagerTest, SpawningTheSameHeroMovesItBackAndAnotherReplacesIt) {
    HeroConfig first{.HeroID = 4};
    gameplay->SpawnPlayerInstance(&first);
    engine::GameObject* hero = gameplay->PlayerInstance();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform()->position(), arena->PlayerStartPosition());

    hero->transform()->SetPosition(engine::Vector3(9.0f));
    gameplay->SpawnPlayerInstance(&first);
    EXPECT_EQ(gameplay->PlayerInstance(), hero);
    EXPECT_EQ(hero->transform()->position(), arena->PlayerStartPosition());

    HeroConfig second{.HeroID = 7};
    gameplay->SpawnPlayerInstance(&second);
    EXPECT_NE(gameplay->PlayerInstance(), hero);
    EXPECT_EQ(gameplay->PlayerHeroId(), 7);
}

TEST_F(GameplayManagerTest, ARunNeedsAStageAndTheMainMenu) {
    EXPECT_FALSE(gameplay->StartNewRun("home"));

    GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
    EXPECT_TRUE(gameplay->StartNewRun("home"));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::LoadLevel);
    EXPECT_FALSE(gameplay->StartNewRun("home"));
}

}  // namespace
}  // namespace game
