#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The outcome of one purchase.
struct StorePurchaseResult {
    bool succeeded = false;
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string error;
};

// A purchase the store holds as paid and not yet completed by the game.
struct PendingPurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// The platform's in-app purchase store. Answers arrive on the main thread.
//
// A paid purchase stays pending at the store, across restarts of the game, until the game completes it.
// The store hands every pending purchase to the purchase handler: once when it is paid and again after
// each successful Initialize, and it may hand the same one over more often; so the game grants a purchase
// by its transaction id at most once and completes it only once the grant is stored.
class StoreService {
public:
    using PurchaseHandler = std::function<void(const PendingPurchase&)>;

    virtual ~StoreService() = default;

    // Loads the catalogue of these products; `done` gets whether the store is available.
    virtual void Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasProduct(const std::string& productId) const = 0;
    // `done` gets the store's answer; a paid purchase also reaches the purchase handler.
    virtual void Purchase(std::string productId, std::function<void(const StorePurchaseResult&)> done) = 0;
    // Replaces the handler; pending purchases that arrive while there is none wait for the next delivery.
    virtual void SetPurchaseHandler(PurchaseHandler handler) = 0;
    // The game has granted the purchase and stored that: the store stops handing it over. An unknown or
    // already completed id is ignored.
    virtual void CompletePurchase(const std::string& transactionId) = 0;
};

}  // namespace engine
