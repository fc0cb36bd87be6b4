#pragma once

#include <vector>

#include "core/iap_product.h"
#include "core/mono_singleton.h"

namespace game {

// The in-app purchases over the installed store.
class PurchaseManager : public MonoSingleton<PurchaseManager> {
public:
    // The catalogue the store is initialised with.
    std::vector<IAPProduct> Products;

    // Starts the store initialisation without waiting for it; later calls do nothing while it runs or
    // after it succeeded, and try again after a failure.
    void StartInitIAPProduct();
    bool IsInitialized() const { return initialized_; }

private:
    bool initializing_ = false;
    bool initialized_ = false;
};

}  // namespace game
