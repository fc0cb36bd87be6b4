#pragma once

#include <string>
#include <vector>

#include "core/iap_product.h"
#include "core/mono_singleton.h"
#include "engine/services/store_service.h"
#include "engine/tasks/task.h"

namespace game {

// The in-app purchases over the installed store.
//
// The store hands over every paid purchase until it is completed, again after each restart. Each delivery
// goes to DataManager::OnBuyPurchaseSuccess, which grants a transaction at most once: the save that holds
// the rewards marks it granted. The purchase is completed at the store only once it counts as granted and
// a save made after that has been written; a refused grant stays pending, so the next delivery retries it.
class PurchaseManager : public MonoSingleton<PurchaseManager> {
public:
    // The placement of a purchase the player did not start in this run.
    static constexpr const char* kUnknownPlacement = "unknown";

    // The catalogue the store is initialised with.
    std::vector<IAPProduct> Products;

    // Starts the store initialisation without waiting for it; later calls do nothing while it runs or
    // after it succeeded, and try again after a failure.
    void StartInitIAPProduct();
    bool IsInitialized() const { return initialized_; }

    // A paid purchase the store handed over.
    void OnPurchasePending(const engine::PendingPurchase& purchase);

private:
    // The first catalogue entry of the product id, or none.
    const IAPProduct* FindProduct(const std::string& productId) const;
    static engine::Task<void> CompleteOnceSaved(std::string transactionId);

    bool initializing_ = false;
    bool initialized_ = false;
};

}  // namespace game
