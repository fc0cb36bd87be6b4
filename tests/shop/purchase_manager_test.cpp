// Index: the noting store; the restart fixture; the happy path in order; the restart table; restore;
// the restore button; completions, placements and prices.
#include "shop/purchase_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/host.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/scratch_folder.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/ui/button.h"
#include "shop/restarted_game_fixture.h"
#include "shop/restore_purchase_button.h"
#include "ui/events/entry_checks.h"

namespace game {
namespace {

constexpr const char* kGem = "com.brackwell.ostiv.gem.1";
constexpr const char* kNoAds = "com.brackwell.ostiv.ads.1";
// Shared by the catalogue entry and the expected balances, so a second grant would show as 1200
// more gems instead of 600.
constexpr int kGemsBought = 600;

// The sandbox store with what the game asks of it and tells it noted in order.
class NotingStore final : public engine::StoreService {
public:
    explicit NotingStore(std::shared_ptr<engine::SandboxStore> inner) : inner_(std::move(inner)) {}

    // Replaces just the pending callback and passes the rest of the listener on as it is. The note
    // is taken before the call is forwarded, so "pending" stands ahead of whatever the game does
    // in answer.
    void SetListener(engine::StoreListener listener) override {
        // Copied out before the member is overwritten; otherwise the game's own callback would be
        // lost.
        auto forward = listener.purchasePending;
        // The closure keeps this, so the wrapper has to live as long as the inner store may report
        // orders.
        listener.purchasePending = [this, forward](const engine::StoreOrder& order) {
            Note("pending");
            if (forward) forward(order);
        };
        inner_->SetListener(std::move(listener));
    }
    void Connect(Done done) override { inner_->Connect(std::move(done)); }
    bool IsConnected() const override { return inner_->IsConnected(); }
    void FetchProducts(std::vector<engine::StoreProductDefinition> definitions) override {
        inner_->FetchProducts(std::move(definitions));
    }
    std::vector<engine::StoreProduct> Products() const override { return inner_->Products(); }
    void Purchase(const std::string& productId) override { inner_->Purchase(productId); }
    // Noted when the game asks for it, so the note is there even when the sandbox is set to lose
    // the confirmation.
    void Confirm(const std::string& transactionId) override {
        Note("confirm");
        inner_->Confirm(transactionId);
    }
    void RestoreTransactions(Done done) override { inner_->RestoreTransactions(std::move(done)); }
    bool VerifyReceipt(const std::string& receipt) const override { return inner_->VerifyReceipt(receipt); }

    // Tests write here too, from their own callbacks, which puts store calls and game events into
    // one ordered list.
    void Note(const std::string& what) {
        std::lock_guard lock(mutex_);
        notes_.push_back(what);
    }
    // Hands out a copy made under the lock, so the caller can compare it while more notes arrive.
    std::vector<std::string> Notes() const {
        std::lock_guard lock(mutex_);
        return notes_;
    }

private:
    std::shared_ptr<engine::SandboxStore> inner_;
    mutable std::mutex mutex_;
    std::vector<std::string> notes_;
};

// The game started again and again over one data folder.
class PurchaseManagerTest : public testing::RestartedGameTest {
protected:
    // Stops the running game where it stands and starts it again; the store's faults are set by `faults`.
    void Boot(GameState state = GameState::MainMenu, const engine::SandboxStoreFaults& faults = {}) {
        // The restart comes first, so that what follows belongs to the new host: the store, the
        // data, the state, then the purchase manager that uses them.
        RestartHost();
        // The whole struct is assigned, so a Boot without faults also clears those of the start
        // before. The second start of a restart row depends on this.
        sandbox_->faults = faults;
        // A new wrapper for each start begins with an empty list of notes.
        store_ = std::make_shared<NotingStore>(sandbox_);
        engine::OutsideServices::Install(store_);
        notices_.clear();
        DataManager::InitData();
        engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(state);
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        IAPProduct gem;
        gem.Category = IAPCategory::Gem500;
        gem.ProductID = kGem;
        gem.RealPrice = 4.99f;
        gem.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, kGemsBought})};
        IAPProduct noAds;
        noAds.Category = IAPCategory::RemoveAds;
        noAds.ProductID = kNoAds;
        noAds.ProductType = IAPProductType::RemoveAds;
        noAds.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::RemoveAds, 0, 1})};
        purchases_->Products = {gem, noAds};
        sandbox_->SetPrice(kGem, 4.99);
        // Set before the initialisation starts, since orders still pending at the store are
        // reported on connecting and their notices would be missed.
        purchases_->OnNotice = [this](const PurchaseNotice& notice) { notices_.push_back(notice); };
        purchases_->StartInitIAPProduct();
        // ASSERT_TRUE returns from the function it stands in, which is why Boot is void. Both
        // conditions are waited for because tests buy and read prices right after Boot, so the
        // products must have arrived as well.
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        // The pending orders reported at the connection have been handed over.
        for (int frame = 0; frame < 8; ++frame) Step();
    }

    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    // Looks through everything since notices_ was last cleared, so a test that waits for a second
    // answer of the same kind has to clear the list first.
    bool Told(PurchaseNotice::Kind kind) const {
        for (const PurchaseNotice& notice : notices_)
            if (notice.kind == kind) return true;
        return false;
    }
    // Keeps order and repeats, so an order refused in both starts counts as two reasons.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> reasons;
        for (const PurchaseNotice& notice : notices_)
            if (notice.kind == PurchaseNotice::Kind::Refused) reasons.push_back(notice.reason);
        return reasons;
    }

    // The record on disk once everything asked for so far is written.
    static PlayerData Saved() {
        // Writes go through a queue; reading before it is drained could return an older record.
        SaveFileWriter::Shared().Drain();
        std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty record is returned.
        if (!saved) ADD_FAILURE() << "no save on disk";
        return saved.value_or(PlayerData{});
    }

    // Puts a non-empty directory at the path of the temporary save file, so that path cannot be
    // opened as a file for writing. Draining first lets earlier writes finish and limits the block
    // to those that follow.
    static void BlockSaveWrites() {
        SaveFileWriter::Shared().Drain();
        ASSERT_TRUE(engine::PersistentFiles::CreateDirectory(
            std::string(LocalDatabaseManager::kTemporaryFileName) + "/x"));
    }
    // Draining comes first here too: a write still queued has to meet the block and fail, or it
    // could succeed once the directory is gone. remove_all is needed because the directory is not
    // empty.
    void UnblockSaveWrites() {
        SaveFileWriter::Shared().Drain();
        std::filesystem::remove_all(folder_.Path() / LocalDatabaseManager::kTemporaryFileName);
    }

    std::shared_ptr<NotingStore> store_;
    PurchaseManager* purchases_ = nullptr;
    std::vector<PurchaseNotice> notices_;
};

// The store wrapper, the Granted notice, the success event and the completion write to one list.
// The order matters most between "written" and "confirm": if the store were told first, a stop in
// between would leave the order neither pending nor on disk.
TEST_F(PurchaseManagerTest, AGrantIsWrittenThenConfirmedTrackedAndCompletedAfterThePopup) {
    Boot();
    const int gemsBefore = Gems();
    purchases_->RegisterActionRewardIAPComplete(
        kGem, engine::Action::Closure([this] { store_->Note("completion"); }));
    GameEventBus::OnPurchaseSuccess += MulticastDelegate<IAPProduct>::Handler::Closure(
        [this](const IAPProduct&) { store_->Note("success"); });
    // Takes the place of the handler from Boot, so it must still fill notices_; without that push
    // Told would never find Confirmed.
    purchases_->OnNotice = [this](const PurchaseNotice& notice) {
        if (notice.kind == PurchaseNotice::Kind::Granted) store_->Note("written");
        notices_.push_back(notice);
    };
    purchases_->BuyProduct(kGem, "shop");
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::Confirmed); }));
    EXPECT_EQ(store_->Notes(),
              (std::vector<std::string>{"pending", "written", "confirm", "success", "completion"}));
    EXPECT_EQ(Gems(), gemsBefore + kGemsBought);
    EXPECT_TRUE(sandbox_->Pending().empty());
}

// Where the first start stands when the game starts again on the same data folder.
enum class RestartPoint {
    // Saving is blocked during the first start, so its grant never reaches the disk; the second
    // start has to grant the order that is still pending.
    QuitBeforeTheWrite,
    // The record is on disk but the confirmation was lost, so the second start must confirm
    // without granting again.
    AfterTheWriteBeforeTheConfirm,
    // The write for the grant fails, then an ordinary save in the same start carries it to disk.
    // The second start must not add the gems again.
    WriteFailureThenALaterWrite,
    // The store reports the order twice, and it is still pending at the next start; one grant is
    // allowed in total.
    TheSameOrderTwice,
    // From here to UnknownProduct the order is refused: no gems, no record, and it stays pending
    // at the store.
    NoTransactionId,
    BadSignature,
    ReceiptOfAnotherProduct,
    PurchaseStateOne,
    UnknownProduct,
    // The order is found while the game state is still None, so the grant is put off until its
    // cached event is played.
    StartUpDeferral,
};

struct RestartCase {
    const char* name;
    RestartPoint row;
    engine::SandboxStoreFaults faults;
    // After the second start:
    int gemsAdded;
    // Counted in the save file, not in memory.
    size_t transactions;
    size_t pendingAtTheStore;
    // Reasons from both starts, those of the first start in front.
    std::vector<std::string> refusals;
};

class PurchaseRestartTest : public PurchaseManagerTest, public ::testing::WithParamInterface<RestartCase> {};

// Each row buys once, ends the first start at its own point, starts again, and compares gems,
// record, store and refusals. A granted row that begins with 100 gems must end with 700, whether
// the grant survived from the first start or was made in the second; 1300 would mean it was given
// twice.
TEST_P(PurchaseRestartTest, GrantedOnceRecordedOnceConfirmedOnlyOnceWritten) {
    const RestartCase& row = GetParam();
    Boot(GameState::MainMenu, row.faults);
    const int start = Gems();
    if (row.row == RestartPoint::QuitBeforeTheWrite || row.row == RestartPoint::WriteFailureThenALaterWrite)
        BlockSaveWrites();
    // Without a lost confirmation the order would be gone from the store, and the second start
    // would find nothing to defer.
    if (row.row == RestartPoint::StartUpDeferral) sandbox_->faults.loseConfirmations = true;
    purchases_->BuyProduct(kGem, "shop");
    Settle();
    // Holds in every row, for different reasons: the write was blocked, the confirmation was lost,
    // or the order was refused.
    EXPECT_EQ(sandbox_->Pending().size(), 1u) << "confirmed in the first start";
    if (row.row == RestartPoint::WriteFailureThenALaterWrite) {
        UnblockSaveWrites();
        DataManager::SavePlayerData().Forget();
        Settle();
    }
    // Opened only now, after the first start's write has failed, so that the second start is able
    // to save.
    if (row.row == RestartPoint::QuitBeforeTheWrite) UnblockSaveWrites();
    // Taken before the next Boot, which clears notices_.
    std::vector<std::string> refusals = Refusals();
    int deferredBase = 0;

    if (row.row == RestartPoint::StartUpDeferral) {
        // Lost from the record too: the next start finds the order pending while the game is starting.
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kMainFileName);
        // The backup goes too, so the record cannot come back from it.
        std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kBackupFileName);
        // With state None the reported order ends up as one event in CachedEvents, and its gems
        // are not added yet.
        Boot(GameState::None);
        ASSERT_EQ(CheckShowRestorePack::CachedEvents.size(), 1u);
        // The balance of the deleted save no longer applies, so the gems are measured again before
        // the deferred grant runs.
        deferredBase = Gems();
        Settle();
        EXPECT_EQ(sandbox_->Pending().size(), 1u) << "confirmed before the deferred grant was played";
        bool continued = false;
        // Moved out, and the list cleared, before it runs, so the event is played once and
        // anything cached meanwhile is kept.
        auto deferred = std::move(CheckShowRestorePack::CachedEvents.front());
        CheckShowRestorePack::CachedEvents.clear();
        // The event is handed a continuation to call when it is finished, which may be some frames
        // later, hence the wait.
        deferred([&continued] { continued = true; });
        ASSERT_TRUE(StepUntil([&continued] { return continued; }));
        // The "shop" placement given to BuyProduct in the first start did not survive the restart.
        EXPECT_EQ(purchases_->GetPurchasePlacement(kGem), PurchaseManager::kUnknownPlacement);
        Settle();
    } else {
        // No faults are passed, so a refusal in this start comes from the pending order itself.
        Boot(GameState::MainMenu);
        Settle();
    }
    for (const std::string& reason : Refusals()) refusals.push_back(reason);

    const int base = row.row == RestartPoint::StartUpDeferral ? deferredBase : start;
    EXPECT_EQ(Gems(), base + row.gemsAdded);
    const PlayerData saved = Saved();
    // Compares the disk with the running game, so a grant that was never saved would show here.
    EXPECT_EQ(saved.GameResources->GetResource(ResourceTypes::Gem), Gems());
    ASSERT_EQ(saved.TransactionDataList->size(), row.transactions);
    // Refused rows have no record to look at, and at(0) would throw on the empty list.
    if (row.transactions == 1) {
        EXPECT_EQ(saved.TransactionDataList->at(0)->ProductId, kGem);
    }
    EXPECT_EQ(sandbox_->Pending().size(), row.pendingAtTheStore);
    EXPECT_EQ(refusals, row.refusals);
}

// Starts from the defaults and lets a row change just the fields it names, within one expression.
engine::SandboxStoreFaults Faults(const std::function<void(engine::SandboxStoreFaults&)>& set) {
    engine::SandboxStoreFaults faults;
    set(faults);
    return faults;
}

// One refusal for each start. The second start runs without faults, so the repeat shows that a bad
// receipt stays with its pending order.
const std::vector<std::string> kReceiptRefused{PurchaseManager::kInvalidReceipt,
                                               PurchaseManager::kInvalidReceipt};

INSTANTIATE_TEST_SUITE_P(
    Rows, PurchaseRestartTest,
    ::testing::Values(
        RestartCase{"QuitBeforeTheWrite", RestartPoint::QuitBeforeTheWrite, {}, kGemsBought, 1, 0, {}},
        RestartCase{"AfterTheWriteBeforeTheConfirm",
                    RestartPoint::AfterTheWriteBeforeTheConfirm,
                    Faults([](auto& f) { f.loseConfirmations = true; }),
                    kGemsBought,
                    1,
                    0,
                    {}},
        RestartCase{"WriteFailureThenALaterWrite",
                    RestartPoint::WriteFailureThenALaterWrite,
                    {},
                    kGemsBought,
                    1,
                    0,
                    {}},
        RestartCase{"TheSameOrderTwice",
                    RestartPoint::TheSameOrderTwice,
                    Faults([](auto& f) {
                        // Both faults are needed: the double report tests a single start, and the
                        // lost confirmation brings the order back in the next.
                        f.reportTwice = true;
                        f.loseConfirmations = true;
                    }),
                    kGemsBought,
                    1,
                    0,
                    {}},
        RestartCase{"NoTransactionId",
                    RestartPoint::NoTransactionId,
                    Faults([](auto& f) { f.withoutOrderInfo = true; }),
                    0,
                    0,
                    1,
                    {PurchaseManager::kMissingTransactionId, PurchaseManager::kMissingTransactionId}},
        RestartCase{"BadSignature", RestartPoint::BadSignature,
                    Faults([](auto& f) { f.badSignature = true; }), 0, 0, 1, kReceiptRefused},
        RestartCase{"ReceiptOfAnotherProduct", RestartPoint::ReceiptOfAnotherProduct,
                    Faults([](auto& f) { f.receiptProductId = kNoAds; }), 0, 0, 1, kReceiptRefused},
        RestartCase{"PurchaseStateOne", RestartPoint::PurchaseStateOne,
                    Faults([](auto& f) { f.purchaseState = 1; }), 0, 0, 1, kReceiptRefused},
        RestartCase{"UnknownProduct",
                    RestartPoint::UnknownProduct,
                    Faults([](auto& f) { f.unknownProductId = true; }),
                    0,
                    0,
                    1,
                    {PurchaseManager::kUnknownProduct, PurchaseManager::kUnknownProduct}},
        RestartCase{"StartUpDeferral", RestartPoint::StartUpDeferral, {}, kGemsBought, 1, 0, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Two devices are played with one store account and two saves: first the save that holds the
// purchase, then an empty one.
TEST_F(PurchaseManagerTest, RestoreGivesAFreshSaveRemoveAdsOnceAndTheBuyingDeviceNothingAgain) {
    Boot();
    purchases_->BuyProduct(kNoAds, "shop");
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::Confirmed); }));
    EXPECT_TRUE(DataManager::HadRemoveImperativeAds());

    // The buying device: the product is held, nothing is claimed again.
    notices_.clear();
    purchases_->RestorePurchases();
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::RestoreSucceeded); }));
    // A single notice means that the restore granted nothing on the way to its answer.
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].reason, "found");
    EXPECT_EQ(DataManager::PlayerData->TransactionDataList->size(), 1u);

    // A new device: a fresh save on the same store account.
    std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kMainFileName);
    std::filesystem::remove(folder_.Path() / LocalDatabaseManager::kBackupFileName);
    Boot();
    EXPECT_FALSE(DataManager::HadRemoveImperativeAds());
    // The store already counts the product as owned while the new save does not have the
    // remove-ads flag, so the two disagree until the restore has run.
    EXPECT_TRUE(purchases_->IsProductOwned(kNoAds));
    purchases_->RestorePurchases();
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::RestoreSucceeded); }));
    Settle();
    EXPECT_EQ(notices_.back().productId, kNoAds);
    EXPECT_TRUE(DataManager::HadRemoveImperativeAds());
    const PlayerData saved = Saved();
    ASSERT_EQ(saved.TransactionDataList->size(), 1u);
    // A restored product is recorded under an id made of "restore_" and the product id, not under
    // the id of a store order.
    EXPECT_EQ(saved.TransactionDataList->at(0)->TransactionId, std::string("restore_") + kNoAds);
    EXPECT_TRUE(saved.RemoveImperativeAds);
}

TEST_F(PurchaseManagerTest, ARestoreWithoutOrdersFailsAndOneAfterAFailedConnectRetries) {
    // Set before the new host and store exist, so the first connection attempt already finds no
    // network.
    engine::DeviceInfo::SetReachabilityOverride(false);
    // Destroyed before the new one is made; assigning make_unique directly would build the second
    // host while the first still lives.
    host_.reset();
    // Offline at the start: the store does not connect.
    engine::HostOptions options;
    options.dataFolder = folder_.Path();
    host_ = std::make_unique<engine::Host>(std::move(options));
    // A store of its own, on which nothing has been bought, is why the later restore ends with
    // "none". Boot cannot be used here, as it insists on a connected store.
    auto sandbox = std::make_shared<engine::SandboxStore>();
    engine::OutsideServices::Install(sandbox);
    DataManager::InitData();
    engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(GameState::MainMenu);
    purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
    purchases_->OnNotice = [this](const PurchaseNotice& notice) { notices_.push_back(notice); };
    purchases_->StartInitIAPProduct();
    Settle();
    EXPECT_FALSE(purchases_->IsStoreInitialized());

    purchases_->RestorePurchases();
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::RestoreFailed); }));
    engine::DeviceInfo::SetReachabilityOverride(true);
    notices_.clear();
    // StartInitIAPProduct is not called again: the restore itself has to make the connection that
    // failed before.
    purchases_->RestorePurchases();
    ASSERT_TRUE(StepUntil([this] { return Told(PurchaseNotice::Kind::RestoreSucceeded); }));
    EXPECT_TRUE(purchases_->IsStoreInitialized());
    EXPECT_EQ(notices_.back().reason, "none") << "no orders to restore";
}

TEST_F(PurchaseManagerTest, TheRestoreButtonHidesItselfAndIsHeldOnlyUntilTheRestoreAnswers) {
    Boot();
    engine::GameObject* object = engine::GameObject::Create("restore");
    // Inactive until restoreButton is assigned, because the component acts as soon as it wakes.
    object->SetActive(false);
    auto* button = object->AddComponent<engine::Button>();
    auto* restore = object->AddComponent<RestorePurchaseButton>();
    restore->restoreButton = button;
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf()) << "hidden until a screen shows it";
    // The button hides itself on the first activation only, so this second one leaves it visible
    // for the presses below.
    object->SetActive(true);

    engine::DeviceInfo::SetReachabilityOverride(false);
    button->Press();
    Settle();
    EXPECT_TRUE(button->interactable()) << "offline: only the no-internet popup";
    EXPECT_TRUE(notices_.empty());
    engine::DeviceInfo::SetReachabilityOverride(true);

    // One answer with nothing to restore, one failed restore: the button comes back after each.
    sandbox_->options.scriptedOutcomes = {true, false};
    for (const PurchaseNotice::Kind answer :
         {PurchaseNotice::Kind::RestoreSucceeded, PurchaseNotice::Kind::RestoreFailed}) {
        notices_.clear();
        button->Press();
        EXPECT_FALSE(button->interactable());
        // Had this press started another restore, it would have used up the second outcome and
        // added a second notice.
        button->Press();
        ASSERT_TRUE(StepUntil([&] { return Told(answer); }));
        EXPECT_TRUE(button->interactable());
        EXPECT_EQ(notices_.size(), 1u) << "the held button takes no click";
    }
}

TEST_F(PurchaseManagerTest, CompletionsRunOncePerRegistrationAndPlacementsAreConsumed) {
    Boot();
    int runs = 0;
    const engine::Action action = engine::Action::Closure([&runs] { ++runs; });
    purchases_->RegisterActionRewardIAPComplete(kGem, action);
    // The same action registered twice is kept twice, so one completion runs it two times.
    purchases_->RegisterActionRewardIAPComplete(kGem, action);
    // An empty id adds nothing to the runs counted for kGem.
    purchases_->RegisterActionRewardIAPComplete("", action);
    purchases_->OnPurchaseComplete(kGem);
    EXPECT_EQ(runs, 2);
    // Takes away one of the two registrations. Running did not use them up, so the next completion
    // adds one run: 2 + 1 = 3.
    purchases_->UnRegisterActionRewardIAPComplete(kGem, action);
    purchases_->OnPurchaseComplete(kGem);
    EXPECT_EQ(runs, 3);

    EXPECT_EQ(purchases_->GetProductPrice(kGem), "$4.99");
    EXPECT_EQ(purchases_->GetProductPrice("com.brackwell.ostiv.none"), "N/A");
    EXPECT_FALSE(purchases_->IsProductOwned(kGem));
    // An empty placement is read back as kUnknownPlacement.
    purchases_->BuyProduct(kGem, "");
    EXPECT_EQ(purchases_->GetPurchasePlacement(kGem), PurchaseManager::kUnknownPlacement);
    // No frame is stepped after the earlier purchase; the newer placement simply takes effect for
    // the product.
    purchases_->BuyProduct(kGem, "offer");
    // Consuming returns the placement and removes it, so the next look-up falls back to the
    // unknown value.
    EXPECT_EQ(purchases_->ConsumePurchasePlacement(kGem), "offer");
    EXPECT_EQ(purchases_->GetPurchasePlacement(kGem), PurchaseManager::kUnknownPlacement);
}

}  // namespace
}  // namespace game
