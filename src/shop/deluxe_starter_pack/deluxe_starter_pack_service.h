#pragma once

#include "core/iap_product.h"

namespace game {

// The deluxe starter pack: a purchase that unlocks a reward for each of the following days.
class DeluxeStarterPackService {
public:
    DeluxeStarterPackService() = delete;

    // Dispose, then follow successful purchases and the local day change.
    static void Init();
    // Stops following them.
    static void Dispose();

private:
    static void OnPurchaseSuccess(IAPProduct product);
    static void OnLocalDayChanged();
};

}  // namespace game
