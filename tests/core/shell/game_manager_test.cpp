/*
 * Checks that an object carrying GameManager outlives a load that replaces its scene.
 */
#include "core/shell/game_manager.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

TEST(GameManagerTest, ObjectSurvivesASingleSceneLoad) {
    engine::Host host;
    engine::SceneManager::RegisterSceneBuilder("Next", [](engine::Scene&) {});
    // Ref can still be asked whether the object lives after the engine destroys it; a raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("game");
    object->AddComponent<GameManager>();
    host.Step(1.0f / 60);

    engine::SceneManager::LoadScene("Next");
    host.Step(1.0f / 60);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
    EXPECT_TRUE(object.Alive());
}

}  // namespace
}  // namespace game
