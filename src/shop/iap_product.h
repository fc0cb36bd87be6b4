#pragma once

#include <string>

#include "shop/iap_category.h"

namespace game {

// One entry of the store catalogue.
struct IAPProduct {
    IAPCategory Category = IAPCategory::None;
    // Localisation key of the display name.
    std::string Name;
    std::string ProductID;
    // Fall-back price in US dollars when the store has no localised price.
    float RealPrice = 0.0f;
    // Discount percent; 0 for none.
    float SaleRate = 0.0f;
    // Product shown instead while the weekend sale runs; None for no sale variant.
    IAPCategory SaleCategory = IAPCategory::None;
};

}  // namespace game
