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

// The platform's in-app purchase store. Answers arrive on the main thread.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Loads the catalogue of these products; `done` gets whether the store is available.
    virtual void Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasProduct(const std::string& productId) const = 0;
    virtual void Purchase(std::string productId, std::function<void(const StorePurchaseResult&)> done) = 0;
};

}  // namespace engine
