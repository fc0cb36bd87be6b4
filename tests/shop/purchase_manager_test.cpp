#include "shop/purchase_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/host.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/scratch_folder.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"

namespace game {
namespace {

constexpr const char* kGold = "com.brackwell.ostiv.gold.1";
constexpr int kGoldBought = 300;

// The game started again and again over one data folder, as a player's device does. The store outlives
// every start, as the platform's store outlives the game's process.
class PurchaseRestartTest : public ::testing::Test {
protected:
    ~PurchaseRestartTest() override {
        host_.reset();
        SaveFileWriter::Shared().Drain();
        DataManager::PlayerData.reset();
    }

    // Stops the running start where it stands (what it handed the save writer still reaches the disk) and
    // starts the game again: the save is loaded and purchases start over the same store.
    void Boot() {
        host_.reset();
        engine::HostOptions options;
        options.dataFolder = folder_.Path();
        options.seed = 1;
        host_ = std::make_unique<engine::Host>(std::move(options));
        engine::OutsideServices::Install(store_);
        DataManager::InitData();
        PurchaseManager* purchases = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct gold;
        gold.Category = IAPCategory::Gold300;
        gold.ProductID = kGold;
        gold.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::Gold, 0, kGoldBought})};
        purchases->Products = {gold};
        purchases->StartInitIAPProduct();
        ASSERT_TRUE(StepUntil([purchases] { return purchases->IsInitialized(); }));
    }

    void Step() { host_->Step(1.0f / 60.0f); }

    // Steps frames until done holds; saves are written on the writer's thread, so the bound is wall time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Step();
        }
        return true;
    }

    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }

    // The record on disk once everything asked for so far is written.
    static PlayerData Saved() {
        SaveFileWriter::Shared().Drain();
        std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        if (!saved) ADD_FAILURE() << "no save on disk";
        return saved.value_or(PlayerData{});
    }

    // Buys the gold and steps until the store's delivery of it has been granted.
    void BuyGold() {
        const int before = Gold();
        store_->Purchase(kGold, {});
        ASSERT_TRUE(StepUntil([before] { return Gold() != before; }));
    }

    // Makes every later write of the save fail, after what was asked for so far is written.
    static void BlockSaveWrites() {
        SaveFileWriter::Shared().Drain();
        ASSERT_TRUE(engine::PersistentFiles::CreateDirectory(
            std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
    }
    void UnblockSaveWrites() {
        SaveFileWriter::Shared().Drain();
        std::filesystem::remove_all(folder_.Path() / LocalDatabaseManager::kTemporaryFileName);
    }

    engine::testing::ScratchFolder folder_;
    std::shared_ptr<engine::SandboxStore> store_ = std::make_shared<engine::SandboxStore>();
    std::unique_ptr<engine::Host> host_;
};

// Where the first start stands when the game starts again with the purchase still pending at the store.
enum class Moment {
    SaveWrittenStoreNotTold,
    GrantNotWritten,
    DeliveredAgainWhileTheCompletionWaits,
    DeliveredTwiceInOneFrame,
};

struct MomentCase {
    const char* name;
    Moment moment;
};

class PurchaseRestartMomentTest : public PurchaseRestartTest,
                                  public ::testing::WithParamInterface<MomentCase> {};

TEST_P(PurchaseRestartMomentTest, APurchaseIsGrantedExactlyOnce) {
    Boot();
    const int start = Gold();
    switch (GetParam().moment) {
        case Moment::SaveWrittenStoreNotTold:
            BuyGold();
            ASSERT_EQ(Saved().GameResources->GetResource(ResourceTypes::Gold), start + kGoldBought);
            break;
        case Moment::GrantNotWritten:
            BlockSaveWrites();
            BuyGold();
            // Long enough for the completion to learn that the save failed.
            for (int frame = 0; frame < 4 * SaveFileWriter::kDueAfterPhases; ++frame) Step();
            UnblockSaveWrites();
            ASSERT_TRUE(Saved().TransactionDataList->empty());
            break;
        case Moment::DeliveredAgainWhileTheCompletionWaits:
            BuyGold();
            Step();
            store_->DeliverPending();
            break;
        case Moment::DeliveredTwiceInOneFrame:
            BuyGold();
            store_->DeliverPending();
            break;
    }
    EXPECT_EQ(Gold(), start + kGoldBought) << "in the first start";
    ASSERT_EQ(store_->Pending().size(), 1u) << "the store was told before the grant was stored";

    Boot();
    ASSERT_TRUE(StepUntil([this] { return store_->Pending().empty(); }));
    EXPECT_EQ(Gold(), start + kGoldBought);
    const PlayerData saved = Saved();
    EXPECT_EQ(saved.GameResources->GetResource(ResourceTypes::Gold), start + kGoldBought);
    ASSERT_EQ(saved.TransactionDataList->size(), 1u);
    EXPECT_EQ(saved.TransactionDataList->at(0)->ProductId, kGold);
    EXPECT_TRUE(saved.TransactionDataList->at(0)->Granted);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PurchaseRestartMomentTest,
    ::testing::Values(MomentCase{"SaveWrittenStoreNotTold", Moment::SaveWrittenStoreNotTold},
                      MomentCase{"GrantNotWritten", Moment::GrantNotWritten},
                      MomentCase{"DeliveredAgainWhileTheCompletionWaits",
                                 Moment::DeliveredAgainWhileTheCompletionWaits},
                      MomentCase{"DeliveredTwiceInOneFrame", Moment::DeliveredTwiceInOneFrame}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PurchaseRestartTest, AGrantedPurchaseIsCompletedOnceItsSaveIsWritten) {
    Boot();
    const int start = Gold();
    BuyGold();
    ASSERT_TRUE(StepUntil([this] { return store_->Pending().empty(); }));
    EXPECT_TRUE(Saved().TransactionDataList->at(0)->Granted);

    Boot();
    EXPECT_EQ(Gold(), start + kGoldBought);
}

}  // namespace
}  // namespace game
