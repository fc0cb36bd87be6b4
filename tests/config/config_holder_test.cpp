#include "config/config_holder.h"

#include <gtest/gtest.h>

#include "config/stage_database.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(ConfigHolderTest, ServesItsStageDatabaseUntilItsObjectIsDestroyed) {
    engine::TestHost host;
    auto* object = engine::GameObject::Create("config");
    auto* holder = object->AddComponent<ConfigHolder>();
    EXPECT_EQ(holder->ActiveStageDatabase(), nullptr);

    holder->StageDatabase = std::make_shared<StageDatabaseSO>();
    ASSERT_TRUE(ConfigHolder::Instance());
    EXPECT_EQ(ConfigHolder::Instance()->ActiveStageDatabase(), holder->StageDatabase);

    engine::Destroy(object);
    host.Step();
    EXPECT_FALSE(ConfigHolder::Instance());
}

}  // namespace
}  // namespace game
