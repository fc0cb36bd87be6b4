#include "engine/services/sandbox_store.h"

#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxStore::Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) {
    const bool ok = !options.fail;
    DeliverLater(options, [state = state_, ok, ids = std::move(productIds), done = std::move(done)] {
        if (ok) {
            state->initialized = true;
            state->products.insert(ids.begin(), ids.end());
        }
        if (done) done(ok);
    });
}

bool SandboxStore::HasProduct(const std::string& productId) const {
    return state_->products.contains(productId);
}

void SandboxStore::Purchase(std::string productId, std::function<void(const StorePurchaseResult&)> done) {
    StorePurchaseResult result;
    result.productId = std::move(productId);
    if (!state_->initialized) {
        result.error = "store not initialised";
    } else if (!HasProduct(result.productId)) {
        result.error = "unknown product";
    } else if (options.fail || failPurchases) {
        result.error = options.failureMessage;
    } else {
        result.succeeded = true;
        result.transactionId = "sandbox_" + std::to_string(state_->nextTransaction++);
        result.receipt = "sandbox-receipt:" + result.productId + ":" + result.transactionId;
    }
    DeliverLater(options, [result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace engine
