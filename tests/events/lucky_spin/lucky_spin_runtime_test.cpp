#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "engine/scene/game_object.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_runtime_setup.h"

namespace game {
namespace {

class LuckySpinRuntimeTest : public testing::LuckySpinTest {
protected:
    LuckySpinRuntimeTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->LuckySpinConfigSO = config;
        host_.Step();
    }
    ~LuckySpinRuntimeTest() override { LuckySpinRuntime::Clear(); }

    ConfigHolder* holder_ = nullptr;
};

TEST_F(LuckySpinRuntimeTest, TheServiceIsBuiltOnceASaveIsLoadedAndKeptForOneConfiguration) {
    DataManager::PlayerData.reset();
    EXPECT_FALSE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr);

    DataManager::PlayerData.emplace();
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    const std::shared_ptr<LuckySpinService> first = LuckySpinRuntime::Service();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Data().HasInitialized);
    EXPECT_EQ(LuckySpinRuntime::CurrentWheel(), config->RotationOrder[0]) << "the shop opener's wheel";
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), first) << "one service for one configuration";

    holder_->LuckySpinConfigSO = std::make_shared<LuckySpinConfigSO>(*config);
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_NE(LuckySpinRuntime::Service(), first) << "a new configuration object builds a new service";
}

TEST_F(LuckySpinRuntimeTest, ADisabledConfigurationDropsTheService) {
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    auto disabled = std::make_shared<LuckySpinConfigSO>(*config);
    disabled->Enabled = false;
    holder_->LuckySpinConfigSO = disabled;
    EXPECT_FALSE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr);
    EXPECT_EQ(LuckySpinRuntime::CurrentWheel(), nullptr);
}

}  // namespace
}  // namespace game
