// The fund's purchase through the store, on a game stopped and started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "engine/platform/persistent_files.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"

namespace game {
namespace {

constexpr const char* kFundStageProduct = "com.brackwell.ostiv.growthfund.1";

class GrowthFundPurchaseTest : public testing::RestartedGameTest {
protected:
    // Starts the game again on the folder: the fund follows purchases from start-up on, as the game's start
    // has it, and the events are counted from then on.
    void Boot() {
        RestartHost();
        engine::OutsideServices::Install(sandbox_);
        DataManager::InitData();
        engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(
            GameState::MainMenu);
        auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->GrowthFundStageCollection = std::make_shared<GrowthFundStageCollection>();
        config->GrowthFundStageCollection->dataGroups = {{0, IAPCategory::GrowthFundStage1, {}}};
        GrowthFundStageService::Init();
        purchasedEvents_ = 0;
        EventManager::Register(EventName::PurchaseGrowthSuccess,
                               engine::Action::Closure([this] { ++purchasedEvents_; }));
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct fund;
        fund.Category = IAPCategory::GrowthFundStage1;
        fund.ProductID = kFundStageProduct;
        fund.RealPrice = 4.99f;
        purchases_->Products = {fund};
        sandbox_->SetPrice(kFundStageProduct, 4.99);
        purchases_->StartInitIAPProduct();
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        Settle();
    }

    PurchaseManager* purchases_ = nullptr;
    int purchasedEvents_ = 0;
};

// Bought, then stopped before the grant's save was written: the next start is delivered the order again
// with no purchase sent from that run, and the fund's screens and badges still hear of it, once.
TEST_F(GrowthFundPurchaseTest, APurchaseDeliveredAgainAfterARestartRaisesPurchaseGrowthSuccessOnce) {
    Boot();
    SaveFileWriter::Shared().Drain();
    ASSERT_TRUE(engine::PersistentFiles::CreateDirectory(
        std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
    GrowthFundStageService::Purchase();
    Settle();
    ASSERT_EQ(sandbox_->Pending().size(), 1u) << "not written, so not confirmed";
    SaveFileWriter::Shared().Drain();
    std::filesystem::remove_all(folder_.Path() / LocalDatabaseManager::kTemporaryFileName);

    Boot();
    Settle();
    EXPECT_TRUE(sandbox_->Pending().empty()) << "granted and confirmed by the second start";
    EXPECT_TRUE(GrowthFundStageService::IsPurchased());
    EXPECT_FALSE(GrowthFundStageService::PendingPurchase());
    EXPECT_EQ(purchasedEvents_, 1);
}

}  // namespace
}  // namespace game
