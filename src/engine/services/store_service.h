#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class StoreProductKind { Consumable, NonConsumable };

// A product as the game registers it with the store.
struct StoreProductDefinition {
    std::string id;
    std::string storeSpecificId;
    StoreProductKind type = StoreProductKind::Consumable;
};

struct StoreProductMetadata {
    // As the store shows it in the device's locale ("$4.99", "4,99 €").
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

// A product the store returned.
struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    // The store holds a purchase of it (a non-consumable bought and confirmed).
    bool hasReceipt = false;
};

// What the store tells of a paid order.
struct StoreOrderInfo {
    std::string receipt;
    std::string transactionId;
};

// The store's reasons for a failed order; StoreFailureReasonName gives each its name.
enum class StoreFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* StoreFailureReasonName(StoreFailureReason reason);

enum class StoreOrderState { Pending, Confirmed, Failed };

struct StoreOrder {
    StoreOrderState state = StoreOrderState::Pending;
    // The products ordered; the first one names what was bought.
    std::vector<std::string> cart;
    // Absent when the store sent no order information.
    std::optional<StoreOrderInfo> info;
    // Of a failed order.
    StoreFailureReason failureReason = StoreFailureReason::Unknown;
};

// The store's events. They arrive on a worker thread of the store, never inside a call to the store.
struct StoreListener {
    // A paid order waiting for Confirm; reported again after each Connect until confirmed, and it may be
    // reported more often.
    std::function<void(const StoreOrder&)> purchasePending;
    // A confirmed order, or a failed one with its reason.
    std::function<void(const StoreOrder&)> purchaseConfirmed;
    std::function<void(const std::vector<StoreProduct>&)> productsFetched;
    // The store's orders: after a fetch of products and after a successful restore.
    std::function<void(const std::vector<StoreOrder>&)> purchasesFetched;
};

// The platform's in-app purchase store. Calls are made on the main thread; answers and events arrive on
// a worker thread of the store.
class StoreService {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    virtual ~StoreService() = default;

    // Replaces the listener; events that find none are dropped.
    virtual void SetListener(StoreListener listener) = 0;
    // Fails without network or when billing is unavailable. After a success the unconfirmed orders are
    // reported pending again.
    virtual void Connect(Done done) = 0;
    virtual bool IsConnected() const = 0;
    // Answers with productsFetched (the products the store sells among these) then purchasesFetched.
    virtual void FetchProducts(std::vector<StoreProductDefinition> definitions) = 0;
    // The products fetched so far.
    virtual std::vector<StoreProduct> Products() const = 0;
    // The answer is a pending order, or a failed one through purchaseConfirmed.
    virtual void Purchase(const std::string& productId) = 0;
    // The game holds what the order sold: the store stops reporting it and reports it confirmed. An unknown
    // or already confirmed id is ignored.
    virtual void Confirm(const std::string& transactionId) = 0;
    // The store's answer comes through done; on success its orders follow through purchasesFetched.
    virtual void RestoreTransactions(Done done) = 0;
    // Whether a receipt carries the store's valid signature over its purchase data.
    virtual bool VerifyReceipt(const std::string& receipt) const = 0;
};

}  // namespace engine
