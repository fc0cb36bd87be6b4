#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/services/sandbox_options.h"
#include "engine/services/store_service.h"

namespace engine {

// Local store: knows the products it was initialised with and sells them with numbered transactions. Its
// pending purchases live in the object, so one object installed into the next host stands for the same
// store after a restart of the game.
class SandboxStore final : public StoreService {
public:
    SandboxOptions options;
    // Purchases fail while initialisation still succeeds.
    bool failPurchases = false;

    void Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) override;
    bool IsInitialized() const override { return state_->initialized; }
    bool HasProduct(const std::string& productId) const override;
    void Purchase(std::string productId, std::function<void(const StorePurchaseResult&)> done) override;
    void SetPurchaseHandler(PurchaseHandler handler) override;
    void CompletePurchase(const std::string& transactionId) override;

    // Hands every pending purchase to the handler now, oldest first, as a store may at any time.
    void DeliverPending();
    // The purchases not completed yet, oldest first.
    std::vector<PendingPurchase> Pending() const { return state_->pending; }

private:
    struct State {
        bool initialized = false;
        std::set<std::string> products;
        int nextTransaction = 1;
        std::vector<PendingPurchase> pending;
        PurchaseHandler handler;
    };
    static void Deliver(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
