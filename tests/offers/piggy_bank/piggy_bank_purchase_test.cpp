// The piggy bank bought through the store with no popup listening, on a game stopped and started again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/platform/persistent_files.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "offers/piggy_bank/piggy_bank_fixture.h"
#include "progression/progression_bar_service.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"

namespace game {
namespace {

constexpr const char* kPiggyProductId = "com.brackwell.ostiv.piggybank.1";

class PiggyBankPurchaseTest : public testing::RestartedGameTest {
protected:
    // Starts the game again on the folder: the piggy bank starts before the purchase manager, as at the
    // game's start, and no popup is made.
    void Boot(const engine::SandboxStoreFaults& faults = {}) {
        // The old host goes first, then the store is installed and the save loaded, so everything
        // created below belongs to the new start. The fixture's sandbox store is used again, which
        // lets an order left pending by one start reach the next.
        RestartHost();
        sandbox_->faults = faults;
        engine::OutsideServices::Install(sandbox_);
        // Told must answer for this start alone, not for notices of an earlier one.
        notices_.clear();
        DataManager::InitData();
        // Set after loading, because a new record has too few completed runs for the shop to be
        // open.
        DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
        engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(
            GameState::MainMenu);
        auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        // These tests never call SetCollection, so the ladder comes from the configuration and has
        // to be there before Init.
        config->PiggyBankEnergyCollection = std::make_shared<PiggyBankEnergyCollection>();
        config->PiggyBankEnergyCollection->dataGroups = {testing::GemTier(1, 2, 100, 300),
                                                         testing::GemTier(2, 3, 200, 600)};
        PiggyBankEnergyService::Init();
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct bank;
        bank.Category = IAPCategory::PiggyBankEnergy;
        bank.ProductID = kPiggyProductId;
        bank.RealPrice = 4.99f;
        purchases_->Products = {bank};
        sandbox_->SetPrice(kPiggyProductId, 4.99);
        purchases_->OnNotice = [this](const PurchaseNotice& notice) { notices_.push_back(notice.kind); };
        purchases_->StartInitIAPProduct();
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        // Gives work that began with the store's opening some frames to run before the test goes
        // on.
        for (int frame = 0; frame < 8; ++frame) Step();
    }

    bool Told(PurchaseNotice::Kind kind) const {
        return std::find(notices_.begin(), notices_.end(), kind) != notices_.end();
    }
    static PlayerData& Record() { return *DataManager::PlayerData; }
    // Drains the writer first, so the file is not read before a queued save is in it. A missing
    // file is reported as a failure, and the empty record returned lets the remaining checks run.
    static PlayerData Saved() {
        SaveFileWriter::Shared().Drain();
        std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        if (!saved) ADD_FAILURE() << "no save on disk";
        return saved.value_or(PlayerData{});
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    // The bank at 150 of 300 points on the first tier, on disk.
    void FillHalf() {
        Record().PiggyBankEnergyCurrentTierId = 1;
        Record().PiggyBankEnergyCurrentPoint = 150;
        // Saved and settled at once, because a test that restarts the game needs the 150 points in
        // the file.
        DataManager::SavePlayerData().Forget();
        Settle();
    }

    PurchaseManager* purchases_ = nullptr;
    std::vector<PurchaseNotice::Kind> notices_;
};

TEST_F(PiggyBankPurchaseTest, APurchaseWithNoPopupListeningPaysTheFillOnceAndMovesToTheNextTier) {
    Boot();
    FillHalf();
    // Taken before the purchase, so the check measures the gain and does not depend on the gems a
    // new record holds.
    const int gems = Gems();
    purchases_->BuyProduct(kPiggyProductId, "shop");
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::Confirmed); }));
    Settle();
    EXPECT_EQ(Gems(), gems + 500) << "half of 1,000 gems";
    EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 2);
    EXPECT_EQ(Record().PiggyBankEnergyCurrentPoint, 0);
    const PlayerData saved = Saved();
    EXPECT_EQ(saved.PiggyBankEnergyCurrentTierId, 2) << "in the save that allowed the confirmation";
    EXPECT_EQ(saved.PiggyBankEnergyCurrentPoint, 0);
}

// Stopped after the grant's save, before the store's confirmation: the next start confirms the order
// without paying again. Stopped before the write: the next start pays it, once.
TEST_F(PiggyBankPurchaseTest, AGameStoppedMidPurchasePaysExactlyOnce) {
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written ? "stopped after the write" : "stopped before the write");
        // Both files go, so the second round starts from a new record and not from the tier and
        // gems the first one reached.
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kMainFileName);
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kBackupFileName);
        engine::SandboxStoreFaults faults;
        // The grant runs but the order stays pending in the store, which is how a stop before the
        // confirmation looks to the next start.
        faults.loseConfirmations = true;
        Boot(faults);
        FillHalf();
        const int gems = Gems();
        const auto temporary = folder_.Path() / LocalDatabaseManager::kTemporaryFileName;
        if (!written) {
            // The save from FillHalf has to be on disk before the block below, otherwise the
            // second start would not find the 150 points.
            SaveFileWriter::Shared().Drain();
            // A directory with content now takes the temporary file's name, so the writer cannot
            // create that file and the grant does not reach the disk.
            ASSERT_TRUE(engine::PersistentFiles::CreateDirectory(
                std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
        }
        purchases_->BuyProduct(kPiggyProductId, "shop");
        Settle();
        ASSERT_EQ(sandbox_->Pending().size(), 1u) << "not confirmed in the first start";
        SaveFileWriter::Shared().Drain();
        // Clears the way again, so the second start can save.
        if (!written) std::filesystem::remove_all(temporary);

        Boot();
        Settle();
        EXPECT_TRUE(sandbox_->Pending().empty()) << "confirmed by the second start";
        // Both rounds end at the same sum by different routes. After the write the loaded save
        // already holds the 500 gems and nothing is added; before it the file still has the old
        // gems and 150 points, and the second start pays.
        EXPECT_EQ(Gems(), gems + 500);
        EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 2) << "one tier up, not two";
        EXPECT_EQ(Record().PiggyBankEnergyCurrentPoint, 0);
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.PiggyBankEnergyCurrentTierId, 2);
        // A single entry shows that the order was recorded once, though two starts handled it.
        EXPECT_EQ(saved.TransactionDataList->size(), 1u);
    }
}

// A purchase delivered when the bank is no longer full still pays its fill: the player has paid.
TEST_F(PiggyBankPurchaseTest, ABankBoughtBelowItsMinimumPaysItsFill) {
    Boot();
    Record().PiggyBankEnergyCurrentTierId = 1;
    // Below the tier's minimum of 100, where a plain ClaimReward refuses. The purchase pays 60 /
    // 300 of 1,000 gems, which is 200, and moves the bank up a tier all the same.
    Record().PiggyBankEnergyCurrentPoint = 60;
    const int gems = Gems();
    purchases_->BuyProduct(kPiggyProductId, "shop");
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::Confirmed); }));
    EXPECT_EQ(Gems(), gems + 200) << "60 of 300 points";
    EXPECT_EQ(Record().PiggyBankEnergyCurrentTierId, 2);
    EXPECT_EQ(Record().PiggyBankEnergyCurrentPoint, 0);
}

}  // namespace
}  // namespace game
