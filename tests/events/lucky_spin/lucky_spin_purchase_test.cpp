// A Lucky Spin package bought through the store, on a game stopped right after the purchase's save.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/local_database_manager.h"
#include "data/save_test_support.h"
#include "engine/platform/device_clock.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_runtime_bootstrap.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"

namespace game {
namespace {

constexpr const char* kMediumId = "com.brackwell.ostiv.luckyspin.2";
constexpr const char* kGemsId = "com.brackwell.ostiv.gem.1";
// Paid out through the store product's rewards, which Boot sets up, so the tokens and the package
// count arrive by separate paths.
constexpr int kMediumTokens = 35;

// Runs a whole game start, a purchase and a restart on the same save folder. Boot can be called
// repeatedly within a test; the clock, the sandbox store and the count of confirmed purchases
// carry over, while the purchase manager and the configuration are built anew.
class LuckySpinPurchaseTest : public testing::RestartedGameTest {
protected:
    // Undoes what outlives the fixture: the runtime's service, the listeners and the installed
    // clock. The test's listener refers to one of its local variables, so it must not remain
    // registered.
    ~LuckySpinPurchaseTest() override {
        LuckySpinRuntime::Clear();
        GameEventBus::OnLuckySpinDataChanged.Clear();
        engine::DeviceClock::Install(nullptr);
    }

    static IAPProduct Product(IAPCategory category, const char* id, RewardType reward, int quantity) {
        IAPProduct product;
        product.Category = category;
        product.ProductID = id;
        product.RealPrice = 2.99f;
        product.Rewards = {std::make_shared<RewardItem>(RewardItem{reward, 0, quantity})};
        return product;
    }

    // Starts the game on the folder: the purchase manager, then the Lucky Spin bootstrap, as at the start.
    void Boot() {
        // Comes first, so that what follows is installed and loaded into the new host and not the
        // one being shut down.
        RestartHost();
        engine::DeviceClock::Install(clock_);
        engine::OutsideServices::Install(sandbox_);
        DataManager::InitData();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        auto config = std::make_shared<LuckySpinConfigSO>();
        config->RotationOrder = {testing::LuckySpinTestWheel("w1")};
        config->IapPackages = {LuckySpinIapPackageConfig{"medium", IAPCategory::LuckySpinTokenMedium, 3}};
        // The configuration is in place before the bootstrap below is created.
        holder->LuckySpinConfigSO = config;
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        purchases_->Products = {
            Product(IAPCategory::LuckySpinTokenMedium, kMediumId, RewardType::SpinToken, kMediumTokens),
            Product(IAPCategory::Gem80, kGemsId, RewardType::Gem, 80)};
        // The sandbox needs its prices before the store starts up, as the wait below ends only
        // once both are known.
        for (const IAPProduct& product : purchases_->Products) sandbox_->SetPrice(product.ProductID, 2.99);
        purchases_->OnNotice = [this](const PurchaseNotice& notice) {
            if (notice.kind == PurchaseNotice::Kind::Confirmed) ++confirmed_;
        };
        LuckySpinRuntimeBootstrap::Create();
        purchases_->StartInitIAPProduct();
        // An initialized store is not enough: a price reads "N/A" until it has arrived. If the
        // wait fails, the assertion leaves Boot only, and the test body carries on.
        ASSERT_TRUE(StepUntil([this] {
            return purchases_->IsStoreInitialized() && purchases_->GetProductPrice(kGemsId) != "N/A" &&
                   purchases_->GetProductPrice(kMediumId) != "N/A";
        }));
    }
    void Buy(const char* id) {
        // Waits for the count to rise above its value before the purchase, since Boot does not
        // reset it and earlier purchases are still included.
        const int before = confirmed_;
        purchases_->BuyProduct(id, "lucky_spin_shop");
        ASSERT_TRUE(StepUntil([this, before] { return confirmed_ > before; }));
    }
    // Dereferences without a check, so it is valid only after a Boot that succeeded. Fetch it
    // again after a restart instead of keeping the reference.
    static LuckySpinService& Service() { return *LuckySpinRuntime::Service(); }

    std::shared_ptr<engine::FakeDeviceClock> clock_ = std::make_shared<engine::FakeDeviceClock>(
        engine::DeviceClock::TimePoint(std::chrono::seconds(testing::kLuckySpinStart)));
    // Points at the component created by the latest Boot, which replaces it.
    PurchaseManager* purchases_ = nullptr;
    int confirmed_ = 0;
};

TEST_F(LuckySpinPurchaseTest, APackageCountsOnceInThePurchasesSaveAndAKillAfterItKeepsCountAndTokens) {
    Boot();
    ASSERT_NE(LuckySpinRuntime::Service(), nullptr);
    int refreshed = 0;
    GameEventBus::OnLuckySpinDataChanged += engine::Action::Closure([&refreshed] { ++refreshed; });
    // A purchase outside Lucky Spin goes first, to show that its confirmation does not refresh the
    // Lucky Spin data.
    Buy(kGemsId);
    EXPECT_EQ(refreshed, 0) << "not a Lucky Spin package";
    Buy(kMediumId);
    EXPECT_EQ(Service().GetIapPurchaseCount(IAPCategory::LuckySpinTokenMedium), 1);
    EXPECT_EQ(Service().SaveData()->TokenAmount, kMediumTokens);
    EXPECT_GE(refreshed, 2) << "the count, then the purchase's success";

    // Stopped after the purchase's save: no later save of this game reaches the disk.
    SaveFileWriter::Shared().Drain();
    // Read back from the file, because the values in memory would not show that count and tokens
    // were saved together.
    const std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_EQ(saved->LuckySpinData->TokenAmount, kMediumTokens);
    const int32_t* count = saved->LuckySpinData->CurrentSessionData->IapPurchaseCountByCategory->Find(
        static_cast<int32_t>(IAPCategory::LuckySpinTokenMedium));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(*count, 1);

    // The second start has only the save file to take count and tokens from, so 1 and 35 here mean
    // that neither was lost or granted again.
    Boot();
    EXPECT_EQ(Service().GetIapPurchaseCount(IAPCategory::LuckySpinTokenMedium), 1);
    EXPECT_EQ(Service().SaveData()->TokenAmount, kMediumTokens);
    Buy(kMediumId);
    // One purchase before the restart and one after it make 2; a handler bound twice would have
    // counted the second purchase double and given 3.
    EXPECT_EQ(Service().GetIapPurchaseCount(IAPCategory::LuckySpinTokenMedium), 2) << "bound once per start";
}

}  // namespace
}  // namespace game
