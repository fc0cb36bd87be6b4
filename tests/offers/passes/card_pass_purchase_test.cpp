// A pass bought through the store, with no card view on screen, on a game stopped and started again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/persistent_files.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "offers/passes/card_pass_fixture.h"
#include "offers/passes/card_pass_service.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"

namespace game {
namespace {

using testing::kPassDay;
using testing::kPassDayD;

constexpr const char* kGemPassId = "com.brackwell.ostiv.card.2";
// Paid by the store product itself, next to the days that the pass gains.
constexpr int kGemsOfThePurchase = 300;
// The configuration in Boot sets no duration, so this rests on the default of 30 days. A purchase
// applied twice would show as D+60.
constexpr int64_t kEndOfOnePurchase = kPassDayD + 30 * kPassDay;

class CardPassPurchaseTest : public testing::RestartedGameTest {
protected:
    // The clock is installed for the whole process, so it is taken out again before other tests
    // run.
    ~CardPassPurchaseTest() override { engine::DeviceClock::Install(nullptr); }

    // Starts the game again on the folder at D 12:00 UTC: the passes start before the purchase manager,
    // as at the game's start, and no card view is made.
    void Boot(const engine::SandboxStoreFaults& faults = {}) {
        RestartHost();
        // The same clock object is used at every start and is never moved, so a purchase granted
        // in the second start still counts from day D.
        engine::DeviceClock::Install(clock_);
        // Set anew at each start: a Boot without arguments also ends the faults of the start
        // before it, while orders still pending in the sandbox store remain.
        sandbox_->faults = faults;
        engine::OutsideServices::Install(sandbox_);
        // Told then speaks only of the current start.
        notices_.clear();
        DataManager::InitData();
        engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(
            GameState::MainMenu);
        auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->CardPackSO = std::make_shared<CardPackSO>();
        auto gem = std::make_shared<GemCardSO>();
        gem->cardType = CardType::GemCard;
        gem->category = IAPCategory::GemCard;
        config->CardPackSO->CardList = {gem};
        CardPassService::Init();
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct pass;
        pass.Category = IAPCategory::GemCard;
        pass.ProductID = kGemPassId;
        pass.RealPrice = 9.99f;
        pass.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, kGemsOfThePurchase})};
        purchases_->Products = {pass};
        sandbox_->SetPrice(kGemPassId, 9.99);
        // Connected before the store is initialised, so that notices sent during initialisation
        // are recorded too.
        purchases_->OnNotice = [this](const PurchaseNotice& notice) { notices_.push_back(notice.kind); };
        purchases_->StartInitIAPProduct();
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        for (int frame = 0; frame < 8; ++frame) Step();
    }

    bool Told(PurchaseNotice::Kind kind) const {
        return std::find(notices_.begin(), notices_.end(), kind) != notices_.end();
    }
    static std::optional<int64_t> EndInMemory() {
        const int64_t* end = DataManager::PlayerData->CardPassEndTimes->Find(CardType::GemCard);
        return end ? std::optional<int64_t>(*end) : std::nullopt;
    }
    // Waits for the writer to finish before reading, so the file holds the saves requested so far.
    // If there is no save, the test is marked as failed and an empty record is returned, which
    // lets the caller run on.
    static PlayerData Saved() {
        SaveFileWriter::Shared().Drain();
        std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        if (!saved) ADD_FAILURE() << "no save on disk";
        return saved.value_or(PlayerData{});
    }
    static std::optional<int64_t> EndOnDisk() {
        const PlayerData saved = Saved();
        // The pointer leads into the local copy of the record, so the value is copied out before
        // that copy goes. The null check covers the empty record that Saved returns on failure.
        const int64_t* end =
            saved.CardPassEndTimes ? saved.CardPassEndTimes->Find(CardType::GemCard) : nullptr;
        return end ? std::optional<int64_t>(*end) : std::nullopt;
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }

    std::shared_ptr<engine::FakeDeviceClock> clock_ = std::make_shared<engine::FakeDeviceClock>(
        engine::DeviceClock::TimePoint(std::chrono::seconds(kPassDayD + kPassDay / 2)));
    // Set by each Boot to the manager of the current host; the pointer of an earlier start must
    // not be used after a restart.
    PurchaseManager* purchases_ = nullptr;
    std::vector<PurchaseNotice::Kind> notices_;
};

TEST_F(CardPassPurchaseTest, WithoutACardViewAPurchaseExtendsThePassOnceHoweverOftenItIsBound) {
    Boot();
    // Boot has already called Init, so the handler is now requested several times over. One order
    // must still add 30 days once and pay 300 gems once.
    CardPassService::EnsurePurchaseHandler(CardType::GemCard, kGemPassId);
    CardPassService::EnsurePurchaseHandler(CardType::GemCard, kGemPassId);
    CardPassService::Init();
    const int gems = Gems();

    purchases_->BuyProduct(kGemPassId, "shop");
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::Confirmed); }));
    EXPECT_EQ(EndInMemory(), kEndOfOnePurchase);
    EXPECT_EQ(Gems(), gems + kGemsOfThePurchase);
    EXPECT_EQ(EndOnDisk(), kEndOfOnePurchase) << "in the save that allowed the confirmation";
}

// Stopped after the grant's save, before the store's confirmation: the next start confirms the order
// without extending the pass again. Stopped before the write: the next start grants it, once.
TEST_F(CardPassPurchaseTest, AGameStoppedMidPurchaseExtendsThePassExactlyOnce) {
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written ? "stopped after the write" : "stopped before the write");
        // Main save and backup are both removed, so each round starts with a new player and the
        // first round's pass cannot be counted in the second.
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kMainFileName);
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kBackupFileName);
        engine::SandboxStoreFaults faults;
        // The order stays pending in the store although the first start may have granted it, which
        // is the state a stop in the middle of a purchase leaves behind.
        faults.loseConfirmations = true;
        Boot(faults);
        const int gems = Gems();
        const auto temporary = folder_.Path() / LocalDatabaseManager::kTemporaryFileName;
        if (!written) {
            // Earlier saves are finished first. Then a directory with an entry in it takes the
            // place of the temporary file, so the save with the grant cannot be written.
            SaveFileWriter::Shared().Drain();
            ASSERT_TRUE(engine::PersistentFiles::CreateDirectory(
                std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
        }
        purchases_->BuyProduct(kGemPassId, "shop");
        Settle();
        ASSERT_EQ(sandbox_->Pending().size(), 1u) << "not confirmed in the first start";
        // The write attempt must be over before the directory goes, or it could still succeed and
        // turn this round into the other case.
        SaveFileWriter::Shared().Drain();
        if (!written) std::filesystem::remove_all(temporary);

        Boot();
        Settle();
        EXPECT_TRUE(sandbox_->Pending().empty()) << "confirmed by the second start";
        EXPECT_EQ(EndInMemory(), kEndOfOnePurchase);
        EXPECT_EQ(EndOnDisk(), kEndOfOnePurchase);
        // The gems were counted before the purchase. In one round the 300 come from the loaded
        // save, in the other from the grant in the second start; 600 would mean both had paid.
        EXPECT_EQ(Gems(), gems + kGemsOfThePurchase);
        EXPECT_EQ(Saved().TransactionDataList->size(), 1u);
    }
}

}  // namespace
}  // namespace game
