// A Fortune package bought through the store: its count is granted with the purchase and stored in the save
// that allows the store's confirmation.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/progression_unlock/fortune_progression_unlock_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_test_support.h"
#include "engine/platform/device_clock.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_runtime_links.h"
#include "events/fortune/service/fortune_service.h"
#include "events/fortune/service/fortune_service_fixture.h"
#include "progression/progression_bar_fixture.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"

namespace game {
namespace {

// The same id ties the product on sale, its sandbox price and the BuyProduct call together; the
// saved count is keyed by the category below instead.
constexpr const char* kPackageId = "com.brackwell.ostiv.fortune.1";
constexpr IAPCategory kPackage = IAPCategory::FortuneEquipmentTokenSmall;

// Runs the real store, save and runtime setup on a save folder, so Boot can be called again in one
// test to play a restart of the game.
class FortunePackagePurchaseTest : public testing::RestartedGameTest {
protected:
    // The links, the service and the installed clock are static and would outlive the test. The
    // links go back to what they were before Boot replaced them.
    ~FortunePackagePurchaseTest() override {
        FortuneRuntime::Link(savedLinks_);
        FortuneRuntime::Service.reset();
        engine::DeviceClock::Install(nullptr);
    }

    // Starts the game on the folder at D 12:00 UTC with the equipment wheel open and running, its shop
    // selling one package, and the store ready.
    void Boot() {
        // The restart comes before everything else, and the clock and the store are installed
        // again on each Boot, before the data is loaded and the runtime is built.
        RestartHost();
        engine::DeviceClock::Install(clock_);
        engine::OutsideServices::Install(sandbox_);
        DataManager::InitData();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        auto unlock = std::make_shared<FortuneProgressionUnlockConfig>();
        unlock->Fortune = FortuneType::Equipment;
        holder->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
        *holder->ProgressionBarConfigSO->Milestones = {
            testing::TargetMilestone(testing::kEquipmentWheelMilestone, 1, 1, unlock)};
        std::vector<int32_t>& unlocked = *DataManager::PlayerData->UnlockedProgressionMilestoneIds;
        // Added only to an empty list: after a restart the loaded save can already hold the
        // milestone, and pushing it again would leave a duplicate id.
        if (unlocked.empty()) unlocked.push_back(testing::kEquipmentWheelMilestone);
        auto config = std::make_shared<FortuneConfigSO>();
        config->RotationOrder = std::make_shared<FortuneRotationSO>();
        config->EquipmentFortune = testing::FortuneTestWheel<EquipmentFortuneSO>("eq");
        config->PetFortune = testing::FortuneTestWheel<PetFortuneSO>("pet");
        FortuneShopData shop;
        // The last value is the purchase limit: after two purchases CanPurchase answers false. The
        // category is the link between this shop entry and the store product made below.
        shop.IapPackages = {LuckySpinIapPackageConfig{"small", kPackage, 2}};
        config->EquipmentFortuneShop = std::make_shared<EquipmentFortuneShopSO>();
        config->EquipmentFortuneShop->Records = {shop};
        holder->FortuneConfigSO = config;

        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct package;
        package.Category = kPackage;
        package.ProductID = kPackageId;
        package.RealPrice = 1.99f;
        package.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::FortuneSpinToken, 0, 10})};
        purchases_->Products = {package};
        sandbox_->SetPrice(kPackageId, 1.99);
        purchases_->StartInitIAPProduct();
        // Initialisation takes several frames. Both sides are waited for, the manager being ready
        // and the sandbox listing its products, because Bought depends on both.
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        Settle();
        // The runtime is set up last: TryInitialize needs the configuration and the loaded record,
        // and the equipment wheel is active only with its milestone unlocked.
        FortuneRuntimeLinks::Install();
        ASSERT_TRUE(FortuneRuntime::TryInitialize());
        ASSERT_TRUE(FortuneRuntime::IsActive(FortuneType::Equipment));
    }

    // Reads the count from a live record or from one parsed from a file. A gap at any level, from
    // the fortune data down to the category's entry, reads as 0, so a record that has never seen a
    // purchase needs no special case.
    static int32_t CountIn(const PlayerData& data) {
        if (!data.FortuneData || !data.FortuneData->StateByType) return 0;
        const auto* state = data.FortuneData->StateByType->Find(static_cast<int32_t>(FortuneType::Equipment));
        if (state == nullptr || !*state || !(*state)->IapPurchaseCountByCategory) return 0;
        const int32_t* count = (*state)->IapPurchaseCountByCategory->Find(static_cast<int32_t>(kPackage));
        return count != nullptr ? *count : 0;
    }
    static int32_t CountOnDisk() {
        // Queued writes must finish first, or the file could still hold an older save than the one
        // under test.
        SaveFileWriter::Shared().Drain();
        const std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        // ADD_FAILURE marks the test failed without leaving the function; a fatal ASSERT cannot be
        // used in a function that returns a value.
        if (!saved) ADD_FAILURE() << "no save on disk";
        return saved ? CountIn(*saved) : 0;
    }
    // The purchase completes over later frames, so this steps until the count rises above its
    // value before the call. Comparing with that value lets the helper work for a second purchase
    // too: 0 to 1, then 1 to 2. False means that the count never rose while stepping.
    bool Bought() {
        const int32_t before = CountIn(*DataManager::PlayerData);
        purchases_->BuyProduct(kPackageId, "fortune_shop");
        return StepUntil([before] { return CountIn(*DataManager::PlayerData) > before; });
    }

    // Held by the fixture, so both Boots see the same moment: 1799107200 + 43200, noon of day D.
    std::shared_ptr<engine::FakeDeviceClock> clock_ =
        std::make_shared<engine::FakeDeviceClock>(engine::DeviceClock::TimePoint(
            std::chrono::seconds(testing::kFortuneDayD + testing::kFortuneDay / 2)));
    PurchaseManager* purchases_ = nullptr;
    // Taken while the fixture is constructed, before Boot installs the links under test.
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
};

TEST_F(FortunePackagePurchaseTest, APackagePurchaseIsCountedOnceInThePurchasesSave) {
    Boot();
    // Binds again on top of the setup done in Boot. A second handler would count one purchase
    // twice, and the expected count of 1 below would become 2.
    FortuneRuntimeLinks::BindPackagePurchases();
    ASSERT_TRUE(Bought());
    Settle();
    EXPECT_EQ(CountIn(*DataManager::PlayerData), 1) << "bound once however often it is bound";
    EXPECT_EQ(CountOnDisk(), 1);
    // The tokens come from the product's own reward of 10, so this checks that the grant happened
    // once as well as the count.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::FortuneSpinToken), 10);

    ASSERT_TRUE(Bought());
    Settle();
    EXPECT_FALSE(FortuneRuntime::Service->CanPurchase(FortuneType::Equipment, kPackage)) << "limit 2";

    // Starts again on the same folder, so the count of 2 can only come from the save.
    Boot();
    EXPECT_EQ(CountIn(*DataManager::PlayerData), 2) << "kept across a restart";
}

}  // namespace
}  // namespace game
