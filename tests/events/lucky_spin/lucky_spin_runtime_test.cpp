/*
 * Exercises the static runtime that holds one service and its quest bridge, and the bootstrap
 * object that builds both when the save is ready. The runtime gets its configuration from a
 * ConfigHolder in the scene and needs a loaded save, so the tests steer it by swapping the
 * holder's configuration or resetting PlayerData and then calling TryInitialize or raising a
 * signal. Because the runtime and the bootstrap are reached through static calls, the fixture
 * tears both down after each test. Where the bootstrap object is made or removed, a frame is
 * stepped before the result is read.
 */
#include <gtest/gtest.h>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_quest_event_bridge.h"
#include "events/lucky_spin/service/lucky_spin_runtime_bootstrap.h"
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
    ~LuckySpinRuntimeTest() override {
        // Static state would carry over to the next test, which could then find a service built
        // for this test's configuration.
        LuckySpinRuntime::Clear();
        // Tests that make no bootstrap leave Instance empty. DestroyImmediate is used because no
        // further frame is stepped here to finish a delayed destruction.
        if (const auto& bootstrap = LuckySpinRuntimeBootstrap::Instance())
            engine::DestroyImmediate(bootstrap->gameObject());
    }
    // Puts a disabled copy in the holder and leaves config itself unchanged. Nothing happens to a
    // running service until the next TryInitialize or validation signal reads the holder.
    void UseDisabledConfiguration() {
        auto disabled = std::make_shared<LuckySpinConfigSO>(*config);
        disabled->Enabled = false;
        holder_->LuckySpinConfigSO = disabled;
    }

    ConfigHolder* holder_ = nullptr;
};

TEST_F(LuckySpinRuntimeTest, TheServiceIsBuiltOnceASaveIsLoadedAndKeptForOneConfiguration) {
    // Without a loaded save TryInitialize returns false and leaves no service; the same call
    // succeeds once emplace has put a save in place.
    DataManager::PlayerData.reset();
    EXPECT_FALSE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr);

    DataManager::PlayerData.emplace();
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    // Holding a shared_ptr keeps the first service alive, so the one built later can't be given
    // the same address and pass for it.
    const std::shared_ptr<LuckySpinService> first = LuckySpinRuntime::Service();
    ASSERT_NE(first, nullptr);
    // Shows that TryInitialize also set up the event's save data, beyond constructing the service.
    EXPECT_TRUE(Data().HasInitialized);
    EXPECT_EQ(LuckySpinRuntime::CurrentWheel(), config->RotationOrder[0]) << "the shop opener's wheel";
    LuckySpinQuestEventBridge* bridge = LuckySpinRuntimeLinks::QuestBridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->IsSubscribed());
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), first) << "one service for one configuration";
    EXPECT_EQ(LuckySpinRuntimeLinks::QuestBridge(), bridge);

    // The copy has equal contents but is another object, so this checks that configurations are
    // told apart by identity and not by value.
    holder_->LuckySpinConfigSO = std::make_shared<LuckySpinConfigSO>(*config);
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_NE(LuckySpinRuntime::Service(), first) << "a new configuration object builds a new service";
    // Only checked for presence, not compared with the earlier bridge: that raw pointer belongs to
    // the replaced service, and a new bridge could get the same address.
    ASSERT_NE(LuckySpinRuntimeLinks::QuestBridge(), nullptr);
    EXPECT_TRUE(LuckySpinRuntimeLinks::QuestBridge()->IsSubscribed());
}

TEST_F(LuckySpinRuntimeTest, ADisabledConfigurationDropsTheServiceAndItsBridge) {
    // A service must exist first, or the checks below would pass without anything having been
    // dropped.
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    UseDisabledConfiguration();
    EXPECT_FALSE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr);
    EXPECT_EQ(LuckySpinRuntimeLinks::QuestBridge(), nullptr);
    EXPECT_EQ(LuckySpinRuntime::CurrentWheel(), nullptr);
}

TEST_F(LuckySpinRuntimeTest, TheBootstrapIsMadeOnceAndBuildsTheServiceWhenTheSaveIsReady) {
    DataManager::PlayerData.reset();
    LuckySpinRuntimeBootstrap::Create();
    // Called again before a frame has run; the instance and the object found by name must still be
    // the same one.
    LuckySpinRuntimeBootstrap::Create();
    host_.Step();
    const engine::Ref<LuckySpinRuntimeBootstrap> bootstrap = LuckySpinRuntimeBootstrap::Instance();
    ASSERT_TRUE(bootstrap);
    EXPECT_EQ(bootstrap->gameObject()->name(), "LuckySpinRuntimeBootstrap");
    EXPECT_EQ(engine::GameObject::Find("LuckySpinRuntimeBootstrap"), bootstrap->gameObject());
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr) << "no save yet";

    DataManager::PlayerData.emplace();
    Data().TokenAmount = 4;
    // No frame is stepped before the checks, so the signal itself must build the service. The
    // balance of 4 was set beforehand so that the reported property can be compared with it.
    DataManager::OnValidatePlayerData.Invoke();
    ASSERT_NE(LuckySpinRuntime::Service(), nullptr);
    EXPECT_TRUE(Data().HasInitialized) << "the first session";
    EXPECT_EQ(LastUserProperty("token_balance"), "4");
    // The event carries no amount, so the new property value has to be read from the save, which
    // must hold the 9 before the signal is raised.
    Data().TokenAmount = 9;
    GameEventBus::OnLuckySpinTokenChanged.Invoke();
    EXPECT_EQ(LastUserProperty("token_balance"), "9");
}

TEST_F(LuckySpinRuntimeTest, SwitchedOffTheBootstrapClearsTheRuntimeAndDestroysItself) {
    LuckySpinRuntimeBootstrap::Create();
    host_.Step();
    ASSERT_TRUE(LuckySpinRuntimeBootstrap::Instance());
    ASSERT_NE(LuckySpinRuntime::Service(), nullptr);
    UseDisabledConfiguration();
    DataManager::OnValidatePlayerData.Invoke();
    // The service goes within the signal call, while the bootstrap's own object is looked at only
    // after a frame has passed.
    EXPECT_EQ(LuckySpinRuntime::Service(), nullptr);
    host_.Step();
    EXPECT_FALSE(LuckySpinRuntimeBootstrap::Instance());
    LuckySpinRuntimeBootstrap::Create();
    host_.Step();
    EXPECT_FALSE(LuckySpinRuntimeBootstrap::Instance()) << "not made while switched off";
}

TEST_F(LuckySpinRuntimeTest, LosingFocusOrPausingWritesPendingQuestProgressAtOnce) {
    // Set before the bootstrap starts the session, so the kill quest is the only one that can be
    // drawn. Its target of 50 stays above the 24 kills of both rounds.
    config->DailyQuestPool = {testing::LuckySpinTestQuest("kill", LuckySpinQuestType::KillEnemies, 50)};
    LuckySpinRuntimeBootstrap::Create();
    host_.Step();
    const engine::Ref<LuckySpinRuntimeBootstrap> bootstrap = LuckySpinRuntimeBootstrap::Instance();
    ASSERT_TRUE(bootstrap);
    // Both rounds share one session, so progress adds up: 12 after losing focus, then 24 after the
    // pause.
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused" : "focus lost");
        EventManager::EmitData(EventName::RunEnemiesKilled, 12);
        ASSERT_TRUE(LuckySpinRuntimeLinks::QuestBridge()->HasPendingSave());
        if (pause) {
            // The two callbacks take opposite values: true means the game is paused, false means
            // focus is lost.
            bootstrap->OnApplicationPause(true);
        } else {
            bootstrap->OnApplicationFocus(false);
        }
        EXPECT_FALSE(LuckySpinRuntimeLinks::QuestBridge()->HasPendingSave());
        // Checks the saved record and not the live data, so a cleared pending flag alone is not
        // enough to pass.
        const std::optional<PlayerData> saved = SavedRecord();
        ASSERT_TRUE(saved && saved->LuckySpinData);
        const auto& progress = *saved->LuckySpinData->CurrentSessionData->QuestProgressList;
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_EQ(progress[0]->Progress, pause ? 24 : 12);
    }
}

// The job line's spin (--clock 2027-01-05T08:00:00Z --give SpinToken:0:20 --spin lucky:10) on the device
// clock.
TEST_F(LuckySpinRuntimeTest, TheShippedWheelSpinsTenOfTwentyTokensOnTheDeviceClock) {
    // Replaces the fixture's configuration with the shipped content, which is why the session id
    // below names the wheel "ember" and not "w1".
    holder_->LuckySpinConfigSO = LoadContentObject<LuckySpinConfigSO>(OSTIV_CONTENT_DIR, "LuckySpinConfigSO");
    ASSERT_NE(holder_->LuckySpinConfigSO, nullptr);
    // Installed before TryInitialize, because the session takes its start from the clock. That
    // start, 1799136000, ends up as the last part of the session id.
    engine::DeviceClock::Install(std::make_shared<engine::FakeDeviceClock>(
        std::chrono::system_clock::time_point{std::chrono::seconds{testing::kLuckySpinStart}}));
    engine::Random::Seed(7);
    Data().TokenAmount = 20;
    ASSERT_TRUE(LuckySpinRuntime::TryInitialize());
    EXPECT_EQ(Data().CurrentSessionId, "0:ember:1799136000");
    // The start is 08:00 on 5 January, so the shipped session lasts three days, or 259,200
    // seconds.
    EXPECT_EQ(engine::DateTime::FromUnixSeconds(Data().SessionEndTimestamp)
                  .Format("yyyy-MM-dd HH:mm:ss", engine::Culture::Invariant()),
              "2027-01-08 08:00:00");
    const LuckySpinBatchResult batch = LuckySpinRuntime::Service()->Spin(10, false);
    ASSERT_TRUE(batch.Success);
    EXPECT_EQ(batch.Results.size(), 10u);
    EXPECT_EQ(Data().TokenAmount, 10);
    EXPECT_EQ(Session().TotalSuccessfulSpins, 10);
    // The fake clock is installed through a static call and would otherwise stay in place for
    // later tests.
    engine::DeviceClock::Install(nullptr);
}

}  // namespace
}  // namespace game
