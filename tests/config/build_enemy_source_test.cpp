/*
 * Checks that remote-data validation finds enemies through a ConfigHolder filled with the shipped
 * content.
 */
#include "config/build_enemy_source.h"

#include <gtest/gtest.h>

#include "config/builtin/builtin_content.h"
#include "config/config_holder.h"
#include "config/remote_data/remote_data_files.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(BuildEnemySourceTest, ValidationSeesTheShippedEnemiesThroughTheHolder) {
    engine::TestHost test;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    BuiltInContent::Load(OSTIV_CONTENT_DIR).AssignTo(*holder);
    ASSERT_TRUE(holder->EnemyDatabase);
    const int32_t shipped = holder->EnemyDatabase->Enemies.front()->ID;

    UseConfigHolderEnemiesForValidation();
    EXPECT_TRUE(RemoteDataFiles::EnemyExistsInBuild(shipped));
    EXPECT_FALSE(RemoteDataFiles::EnemyExistsInBuild(987654));
    // The source is static and would outlive this test's host and holder, so it is cleared before
    // they go away.
    RemoteDataFiles::SetBuildEnemySource(nullptr);
}

}  // namespace
}  // namespace game
