#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/iap_product.h"
#include "core/mono_singleton.h"
#include "core/reward_item.h"
#include "data/reward_transaction.h"
#include "engine/delegate.h"
#include "engine/services/store_service.h"
#include "engine/tasks/task.h"
#include "services/iap_tracking_data.h"

namespace engine {
class TaskScheduler;
}

namespace game {

// What a product adds to each purchase of it, asked at the grant: rewards granted in the purchase's own
// claim beside the catalogue's (shown in its one popup), what that claim records with them, and the
// claim's source and placement when not empty.
struct PurchasePayout {
    RewardList Rewards;
    RecordGrant Record;
    std::string Source;
    std::string Placement;
};
using PurchasePayoutSource = std::function<PurchasePayout()>;

// What became of a purchase or a restore, for the development options and tests.
struct PurchaseNotice {
    enum class Kind { Granted, AlreadyGranted, Confirmed, Refused, RestoreSucceeded, RestoreFailed };
    Kind kind = Kind::Granted;
    std::string productId;
    std::string transactionId;
    std::string reason;
};

// The game's one gateway to the store: starts it, registers the catalogue, answers price texts, starts
// purchases, grants what the store reports paid, confirms it once the grant is on disk, restores
// non-consumables and reports purchases to analytics.
//
// Order of a grant: the store reports a pending order on its worker thread; its transaction id is taken
// there under the lock of pendingTransactionIds (once per process); on the main thread the product and
// the catalogue entry are resolved, the receipt checked and the id looked up in the player's record; the
// rewards and the TransactionData go in one claim and one save, and only once that save's local write is
// told "written" is the order confirmed, tracked and OnPurchaseSuccess raised. The completions run after
// that and after the reward popup has closed.
class PurchaseManager : public MonoSingleton<PurchaseManager> {
public:
    static constexpr const char* kUnknownPlacement = "unknown";
    static constexpr const char* kPaymentGateway = "google_play_billing";
    // Failure reasons of orders the game refuses.
    static constexpr const char* kMissingTransactionId = "missing_transaction_id";
    static constexpr const char* kInvalidReceipt = "invalid_receipt";
    static constexpr const char* kUnknownProduct = "unknown_product";
    static constexpr const char* kGrantRefused = "grant_refused";
    // Back-off of the store connection retries, in frames: doubled from the first up to the last.
    static constexpr int kFirstRetryFrames = 30;
    static constexpr int kMaxRetryFrames = 960;

    // The catalogue (iapProductSO.IAPProductList).
    std::vector<IAPProduct> Products;
    // Told what became of each purchase and restore; main thread.
    std::function<void(const PurchaseNotice&)> OnNotice;

    void Awake() override;
    void OnDestroy() override;

    // Starts InitializePurchasing without waiting for it.
    void StartInitIAPProduct();
    // Connects to the store, then registers the catalogue; a failed connection leaves the store not
    // started, and a buy or a restore starts a retry.
    engine::Task<void> InitializePurchasing();
    void FetchProducts();
    // True once the store has connected.
    bool IsStoreInitialized() const { return connected_; }

    const IAPProduct* GetIAPProductByCategory(IAPCategory category) const;
    const IAPProduct* GetIAPProductById(const std::string& id) const;
    const IAPProduct* GetIAPProductByProductID(const std::string& productId) const;
    const engine::StoreProduct* GetProductInitializeByCategory(IAPCategory category) const;
    std::string GetProductPriceByProductCategory(IAPCategory category) const;
    std::string GetSalePriceByProductID(IAPCategory category) const;
    std::string GetOriginalPriceFromStore(IAPCategory category) const;
    // "N/A" when there is no store, no such product or no price text.
    std::string GetProductPrice(const std::string& productId) const;
    bool IsProductOwned(const std::string& productId) const;

    void BuyProduct(const std::string& productId, const std::string& placement);
    void RestorePurchases();

    // Runs the action in the grant of every purchase of the product, after its rewards and its transaction
    // record and before the save whose write allows the store's confirmation: what it changes is stored
    // with the purchase, so a game stopped at any point grants it once. Not run for an order found granted
    // already. The same action twice for an id is kept once; registrations last as long as the manager.
    void RegisterPurchaseGrantAction(const std::string& productID, const engine::Action& action);
    // The product's payout, asked in the grant of every purchase of it (not for an order found granted
    // already); one for each id, a later one replaces it, and it lasts as long as the manager.
    void RegisterPurchasePayout(const std::string& productID, PurchasePayoutSource payout);
    // Completion actions: run in registration order once the grant is written and its reward popup closed
    // (the views refresh here).
    void RegisterActionRewardIAPComplete(const std::string& productID, const engine::Action& action);
    void UnRegisterActionRewardIAPComplete(const std::string& productID, const engine::Action& action);
    void OnPurchaseComplete(const std::string& productId);
    std::string GetPurchasePlacement(const std::string& productId) const;
    std::string ConsumePurchasePlacement(const std::string& productId);

    // Store events; they may arrive on any thread.
    void OnPurchasePending(const engine::StoreOrder& order);
    void OnPurchaseConfirmed(const engine::StoreOrder& order);
    void OnProductsFetched(const std::vector<engine::StoreProduct>& products);
    void OnPurchasesFetched(const std::vector<engine::StoreOrder>& orders);
    void OnTransactionsRestored(bool success, const std::string& error);

    void ProcessPurchaseReward(const engine::StoreProduct& product, const IAPProduct& entry,
                               const engine::StoreOrder& order, bool track);
    void TrackingPurchase(const engine::StoreProduct& product, double realPrice,
                          const engine::StoreOrder& order);
    void OnPurchaseFailed(const engine::StoreProduct* product, const std::string& productId,
                          const std::string& reason, const engine::StoreOrder& order);

    // The restored entries with their receipts, in order; rewards claimed one after another, then the
    // restore popup.
    static void ShowRestoreRewardChain(std::vector<std::pair<IAPProduct, std::string>> restored, bool found);
    // The purchase token of a receipt (its "Payload" read as an Android receipt); none when unreadable.
    static std::optional<std::string> GetPurchaseToken(const std::string& receipt);
    static std::string GetPaymentGateway() { return kPaymentGateway; }
    // The feedback popup telling the player the device is offline.
    static void ShowNoInternetPopup();

private:
    // What the store's thread may touch: the transaction ids taken (pendingTransactionIds, never emptied,
    // under its own lock) and the main-thread work handed over, cut off when the manager goes.
    struct MainThreadPort {
        std::mutex mutex;
        engine::TaskScheduler* scheduler = nullptr;
        std::mutex pendingMutex;
        std::set<std::string> pendingTransactionIds;
        void Post(std::function<void()> work);
        // True for the first report of the id in this process.
        bool TakeTransaction(const std::string& transactionId);
    };

    void HandlePendingOnMain(const engine::StoreOrder& order);
    void Grant(const engine::StoreProduct& product, const IAPProduct& entry, const engine::StoreOrder& order,
               bool track, const std::string& placement, std::function<void()> continuation);
    void ConfirmOnceWritten(const std::string& productId, const std::string& transactionId);
    void Refuse(const engine::StoreProduct* product, const std::string& productId, const std::string& reason,
                const engine::StoreOrder& order);
    IAPTrackingData TrackingRecord(const engine::StoreProduct* product, const std::string& productId,
                                   const engine::StoreOrder& order);
    const engine::StoreProduct* FindStoreProduct(const std::string& id) const;
    // Connects again after the back-off, doubled at each retry; `then` is told whether it connected.
    engine::Task<void> RetryConnection(std::function<void(bool connected)> then);
    void Notify(PurchaseNotice notice) const;

    std::shared_ptr<MainThreadPort> port_ = std::make_shared<MainThreadPort>();
    bool storeStarted_ = false;
    bool connected_ = false;
    bool connecting_ = false;
    bool isRestoring_ = false;
    bool productsFetched_ = false;
    std::vector<engine::StoreOrder> waitingForProducts_;
    int retryFrames_ = kFirstRetryFrames;
    std::map<std::string, std::string> placementByProductId_;
    std::map<std::string, engine::StoreProduct> storeProductById_;
    std::map<std::string, std::vector<engine::Action>> purchaseCompleteActions_;
    std::map<std::string, std::vector<engine::Action>> purchaseGrantActions_;
    std::map<std::string, PurchasePayoutSource> purchasePayouts_;
    // Transactions granted in this process whose confirmation the store has not answered yet.
    std::map<std::string, std::string> awaitingConfirmation_;
};

}  // namespace game
