#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_runtime_links.h"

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

// The job line's spin (--clock 2027-01-05T08:00:00Z --give SpinToken:0:20 --spin lucky:10) on the device
// clock.
TEST_F(LuckySpinRuntimeTest, TheShippedWheelSpinsTenOfTwentyTokensOnTheDeviceClock) {
    holder_->LuckySpinConfigSO = LoadContentObject<LuckySpinConfigSO>(OSTIV_CONTENT_DIR, "LuckySpinConfigSO");
    ASSERT_NE(holder_->LuckySpinConfigSO, nullptr);
    engine::DeviceClock::Install(std::make_shared<engine::FakeDeviceClock>(
        std::chrono::system_clock::time_point{std::chrono::seconds{testing::kLuckySpinStart}}));
    engine::Random::Seed(7);
    Data().TokenAmount = 20;
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(Data().CurrentSessionId, "0:ember:1799136000");
    EXPECT_EQ(engine::DateTime::FromUnixSeconds(Data().SessionEndTimestamp)
                  .Format("yyyy-MM-dd HH:mm:ss", engine::Culture::Invariant()),
              "2027-01-08 08:00:00");
    const LuckySpinBatchResult batch = LuckySpinRuntime::Service()->Spin(10, false);
    ASSERT_TRUE(batch.Success);
    EXPECT_EQ(batch.Results.size(), 10u);
    EXPECT_EQ(Data().TokenAmount, 10);
    EXPECT_EQ(Session().TotalSuccessfulSpins, 10);
    engine::DeviceClock::Install(nullptr);
}

}  // namespace
}  // namespace game
