/*
 * Checks the static carnival runtime, which builds a service and bridge from the configuration in
 * the holder, and the bootstrap that ties it to the game's life cycle. Control comes from
 * TryInitialize, from the record's validation signal, or from pause, focus and quit changes.
 * Progress then flows through the bridge to the service, and saves leave through a replaceable
 * link that the fixture counts. Because runtime and links are static, they outlive a test unless
 * the fixture clears them.
 */
#include "events/carnival/carnival_runtime.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "events/carnival/service/carnival_runtime_bootstrap.h"
#include "events/carnival/service/carnival_runtime_links.h"
#include "events/carnival/service/carnival_service.h"
#include "events/carnival/service/carnival_test_config.h"

namespace game {
namespace {

constexpr int kRuntimeFramesPerSecond = 60;

// A record that has unlocked the carnival and a holder with its configuration; the runtime's saves counted.
class CarnivalRuntimeTest : public testing::EconomyTest {
protected:
    // The holder member already exists when this body runs, so the configuration can be attached
    // here. The runtime is not initialised yet; each test chooses how that happens.
    CarnivalRuntimeTest() {
        DataManager::PlayerData->CompletedRunCount = 5;
        auto storePack = std::make_shared<CarnivalPackConfig>();
        storePack->PackId = "store1";
        storePack->IapCategory = IAPCategory::CarnivalPackDay1;
        config->Packs.push_back(storePack);
        holder->CarnivalConfigSO = config;
        CarnivalRuntimeLinks::SaveRequest = [this] { ++saves; };
    }
    // The save callback captures this fixture, so it must not stay in the static link after the
    // fixture is gone.
    ~CarnivalRuntimeTest() override {
        CarnivalRuntime::Clear();
        CarnivalRuntimeLinks::SaveRequest = nullptr;
    }

    int Progress(const char* taskId) const { return CarnivalRuntime::Service->GetTaskSave(taskId)->Progress; }
    void StepSeconds(double seconds) { host_.Step(static_cast<int>(seconds * kRuntimeFramesPerSecond)); }

    std::shared_ptr<CarnivalConfigSO> config = testing::CarnivalWithTasks({
        testing::CarnivalTask("kills1", CarnivalTaskType::KillEnemies, 100),
        testing::CarnivalTask("kills2", CarnivalTaskType::KillEnemies, 50, 2),
        testing::CarnivalTask("kills3", CarnivalTaskType::KillEnemies, 20, 3),
        testing::CarnivalTask("gems", CarnivalTaskType::SpendGems, 100),
    });
    // A plain pointer to a component on an engine object; the fixture does not delete it.
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    int saves = 0;
};

TEST_F(CarnivalRuntimeTest, TheServiceIsKeptForItsConfigurationAndClearedWhenTheEventIsSwitchedOff) {
    EXPECT_FALSE(CarnivalRuntime::IsEventRunning()) << "nothing before the first initialisation";
    ASSERT_TRUE(CarnivalRuntime::TryInitialize());
    // Holding a reference to the first service keeps its address in use, so the later comparisons
    // cannot be fooled by a new service at the same address.
    const std::shared_ptr<CarnivalService> first = CarnivalRuntime::Service;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(CarnivalRuntime::IsEventRunning());
    EXPECT_TRUE(CarnivalRuntime::IsEventOngoing());
    ASSERT_NE(CarnivalRuntimeLinks::EventBridge(), nullptr);
    EXPECT_EQ(CarnivalRuntimeLinks::EventBridge()->LogicCount(), 1u) << "three KillEnemies tasks, one logic";
    EXPECT_TRUE(CarnivalRuntime::TryInitialize());
    EXPECT_EQ(CarnivalRuntime::Service, first) << "the same configuration keeps its service";

    // A type without a logic counts through Report; its pending save is written before a new configuration
    // replaces the service.
    CarnivalRuntime::Report(CarnivalTaskType::SpendGems, 30);
    EXPECT_EQ(Progress("gems"), 30);
    const int savesBefore = saves;
    // The copy has equal content but is another object. The runtime goes by identity, so this is
    // enough to replace the service.
    holder->CarnivalConfigSO = std::make_shared<CarnivalConfigSO>(*config);
    EXPECT_TRUE(CarnivalRuntime::TryInitialize());
    EXPECT_NE(CarnivalRuntime::Service, first);
    // No frame was stepped after the report, so the extra save comes from the replacement and not
    // from the end of the quiet period.
    EXPECT_EQ(saves, savesBefore + 1);

    // The flag is changed on the object the holder already has, so each TryInitialize has to read
    // it again, not only when the configuration is replaced.
    holder->CarnivalConfigSO->Enabled = false;
    EXPECT_FALSE(CarnivalRuntime::TryInitialize());
    EXPECT_EQ(CarnivalRuntime::Service, nullptr);
    EXPECT_FALSE(CarnivalRuntime::IsEventRunning());
    EXPECT_FALSE(CarnivalRuntime::IsEventOngoing());
    CarnivalRuntime::Report(CarnivalTaskType::SpendGems, 30);  // dropped: no bridge

    // Enabled again so that the missing record is the only reason left for the refusal.
    holder->CarnivalConfigSO->Enabled = true;
    DataManager::PlayerData.reset();
    EXPECT_FALSE(CarnivalRuntime::TryInitialize()) << "no record";
    EXPECT_EQ(CarnivalRuntime::Service, nullptr);
}

// The bootstrap sets the runtime up as the record is validated and writes pending progress at once when the
// game pauses or quits: a single save, none after it.
TEST_F(CarnivalRuntimeTest, PausingOrQuittingInsideTheQuietPeriodSavesAtOnceAndOnce) {
    std::optional<PlayerData> record = std::move(DataManager::PlayerData);
    // Moving out of an optional leaves it engaged, so the reset is what makes the record absent
    // for the bootstrap.
    DataManager::PlayerData.reset();
    CarnivalRuntimeBootstrap::Create();
    CarnivalRuntimeBootstrap::Create();  // one instance
    EXPECT_EQ(CarnivalRuntime::Service, nullptr);
    DataManager::PlayerData = std::move(record);
    // Putting the record back does not start anything by itself; this signal is what makes the
    // bootstrap initialise the runtime.
    DataManager::OnValidatePlayerData.Invoke();
    ASSERT_TRUE(CarnivalRuntime::IsEventRunning());

    // Saves requested during the setup are not part of the counts below.
    saves = 0;
    EventManager::EmitData(EventName::RunEnemiesKilled, 12);
    // One second lies well inside the 3 s quiet period, so the save seen next can only come from
    // the pause.
    StepSeconds(1);
    host_.host().SetPaused(true);
    EXPECT_EQ(saves, 1);
    // Longer than the whole quiet period: a save still pending after the pause would show up as a
    // second one here.
    StepSeconds(5);
    EXPECT_EQ(saves, 1);
    host_.host().SetPaused(false);
    EXPECT_EQ(Progress("kills1"), 12);

    // Each single kill makes a new pending save, for the focus loss and then for quitting.
    // Progress goes 12, 13, 14 while the saves go 1, 2, 3.
    EventManager::EmitData(EventName::RunEnemiesKilled, 1);
    host_.host().SetFocus(false);
    EXPECT_EQ(saves, 2) << "losing focus writes it too";
    host_.host().SetFocus(true);

    EventManager::EmitData(EventName::RunEnemiesKilled, 1);
    host_.host().Quit();
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(Progress("kills1"), 14);
}

TEST_F(CarnivalRuntimeTest, AStorePurchaseCountsOnlyTheCarnivalPackOfItsCategory) {
    // Here the record is already loaded, so creating the bootstrap is enough and no validation
    // signal is needed.
    CarnivalRuntimeBootstrap::Create();
    ASSERT_TRUE(CarnivalRuntime::IsEventRunning());
    IAPProduct product;
    // A successful purchase of another category must pass by without touching a carnival pack.
    product.Category = IAPCategory::StarterPack;
    GameEventBus::OnPurchaseSuccess.Invoke(product);
    EXPECT_EQ(CarnivalRuntime::Service->GetPackCount("store1"), 0);
    product.Category = IAPCategory::CarnivalPackDay1;
    GameEventBus::OnPurchaseSuccess.Invoke(product);
    EXPECT_EQ(CarnivalRuntime::Service->GetPackCount("store1"), 1);
}

}  // namespace
}  // namespace game
