#include "engine/services/sandbox_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxStore::Initialize(std::vector<std::string> productIds, std::function<void(bool)> done) {
    const bool ok = !options.NextRequestFails("store initialize");
    DeliverLater(
        options,
        [state = state_, ok, ids = std::move(productIds), done = std::move(done)] {
            if (ok) {
                state->initialized = true;
                state->products.insert(ids.begin(), ids.end());
            }
            if (done) done(ok);
            if (ok) Deliver(state);
        },
        "store initialize");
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
    DeliverLater(options, [state = state_, result = std::move(result), done = std::move(done)] {
        if (result.succeeded) {
            PendingPurchase paid{result.productId, result.transactionId, result.receipt};
            state->pending.push_back(paid);
            if (state->handler) state->handler(paid);
        }
        if (done) done(result);
    });
}

void SandboxStore::SetPurchaseHandler(PurchaseHandler handler) {
    state_->handler = std::move(handler);
}

void SandboxStore::CompletePurchase(const std::string& transactionId) {
    std::erase_if(state_->pending,
                  [&transactionId](const PendingPurchase& p) { return p.transactionId == transactionId; });
}

void SandboxStore::DeliverPending() {
    Deliver(state_);
}

void SandboxStore::Deliver(const std::shared_ptr<State>& state) {
    if (!state->handler) return;
    // The handler may complete purchases, or set another handler, while this walks them.
    const std::vector<PendingPurchase> pending = state->pending;
    const PurchaseHandler handler = state->handler;
    for (const PendingPurchase& purchase : pending) {
        const bool stillPending =
            std::any_of(state->pending.begin(), state->pending.end(),
                        [&](const PendingPurchase& p) { return p.transactionId == purchase.transactionId; });
        if (stillPending) handler(purchase);
    }
}

}  // namespace engine
