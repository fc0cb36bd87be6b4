#pragma once

#include <memory>
#include <set>

#include "engine/services/sandbox_options.h"
#include "engine/services/store_service.h"

namespace engine {

// Local store: knows the products it was initialised with and sells them with numbered transactions.
class SandboxStore final : public StoreService {
public:
    SandboxOptions options;
    // Purchases fail while initialisation still succeeds.
    bool failPurchases = false;

    void Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) override;
    bool IsInitialized() const override { return state_->initialized; }
    bool HasProduct(const std::string& productId) const override;
    void Purchase(std::string productId, std::function<void(const StorePurchaseResult&)> done) override;

private:
    struct State {
        bool initialized = false;
        std::set<std::string> products;
        int nextTransaction = 1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
