#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/sandbox_options.h"
#include "engine/services/store_service.h"

namespace engine {

// What the sandbox store does wrong on request, to each new order (the receipt faults) or each report.
struct SandboxStoreFaults {
    bool billingUnavailable = false;
    // Each pending order is reported twice in a row.
    bool reportTwice = false;
    bool withoutOrderInfo = false;
    // The order's cart names a product nobody registered.
    bool unknownProductId = false;
    bool badSignature = false;
    bool malformedReceipt = false;
    // Not empty: the receipt names this product in place of the one bought.
    std::string receiptProductId;
    int purchaseState = 0;
    // Confirm is ignored, as when the game stops right after its save.
    bool loseConfirmations = false;
};

// Local store. Orders live in "store_sandbox.json" of the persistent data folder, so a pending order
// outlives the game's process as at a real store; answers arrive on a worker thread (options.delivery).
// Receipts have the platform layout (an outer object whose "Payload" holds "json" and "signature"); the
// signature is SHA-256 over the key and the purchase data, the key from the setting named by
// kKeySetting in the persistent "settings.json", else one the store made and keeps in its file.
// Prices come from a sheet per locale: "en-US" ("$4.99"), "de-DE" ("4,99 €"), "vi-VN" ("₫25.000").
class SandboxStore final : public StoreService {
public:
    static constexpr const char* kStateFile = "store_sandbox.json";
    static constexpr const char* kKeySetting = "StoreSandboxKey";
    static constexpr const char* kUnknownProductId = "sandbox.unknown";

    SandboxStore();

    SandboxOptions options;
    SandboxStoreFaults faults;
    // The next payments in order, true for Buy and false for Cancel; Buy once they are used up.
    std::deque<bool> paymentAnswers;
    std::string priceLocale = "en-US";
    std::string packageName = "sandbox.package";
    // Purchases fail with PaymentDeclined.
    bool failPurchases = false;
    // Set by a window: a purchase the store can make waits for the player's answer on the payment sheet
    // (AnswerPayment) in place of paymentAnswers; another purchase meanwhile is cancelled.
    bool paymentSheet = false;

    // A product's price in US dollars for the sheets; 0.99 when not set.
    void SetPrice(const std::string& productId, double usd);

    void SetListener(StoreListener listener) override;
    void Connect(Done done) override;
    bool IsConnected() const override;
    void FetchProducts(std::vector<StoreProductDefinition> definitions) override;
    std::vector<StoreProduct> Products() const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    void RestoreTransactions(Done done) override;
    bool VerifyReceipt(const std::string& receipt) const override;

    // The product a purchase waits to be paid for on the payment sheet; none without one.
    std::optional<StoreProduct> AwaitingPayment() const;
    // Buy or Cancel on the payment sheet; nothing while no purchase waits.
    void AnswerPayment(bool buy);

    // Reports every unconfirmed order again now, as a store may at any time.
    void ReportPending();
    // The orders not confirmed yet, oldest first.
    std::vector<StoreOrder> Pending() const;

private:
    struct SavedOrder {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        bool hasInfo = true;
        bool confirmed = false;
    };
    struct State {
        mutable std::mutex mutex;
        bool loaded = false;
        bool connected = false;
        std::string key;
        int nextOrder = 1;
        std::vector<SavedOrder> orders;
        std::map<std::string, StoreProductDefinition> registered;
        std::vector<StoreProduct> fetched;
        StoreListener listener;
        std::optional<StoreProduct> awaitingPayment;
    };

    // Pays for the product, or fails the order, by the store's state and the answer (the next of
    // paymentAnswers when none is given).
    void Pay(const std::string& productId, std::optional<bool> answer);
    void Load();
    void Save() const;
    std::string Sign(const std::string& purchaseData) const;
    std::string MakeReceipt(const std::string& productId, const std::string& transactionId, int order) const;
    StoreProduct Priced(const StoreProductDefinition& definition) const;
    static StoreOrder ToOrder(const SavedOrder& saved);
    std::string KeyFromSettings() const;
    void ReportPendingOrders(std::vector<StoreOrder> orders);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::map<std::string, double> prices_;
};

}  // namespace engine
