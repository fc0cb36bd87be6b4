#pragma once

#include "shop/iap_category.h"

namespace game {

// The pass cards' purchase rules used by the data manager.
class CardPassService {
public:
    CardPassService() = delete;

    // True when the category's card is a challenge, pet or speed card: its rewards come without the popup.
    static bool IsSilentRewardPurchase(IAPCategory category);
};

}  // namespace game
