#pragma once

#include <cstdint>
#include <string>

#include "core/iap_category.h"
#include "core/reward_item.h"

namespace game {

enum class IAPProductType : int32_t {
    RemoveAds = 1,
    Gold = 2,
    HelperPack = 3,
    StarterPack = 4,
    BundlePack = 5,
    Egg = 6,
    Food = 7,
};

// The store's product kind; every product is registered with the store as consumable.
enum class StoreProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// One entry of the store catalogue.
struct IAPProduct {
    IAPCategory Category = IAPCategory::None;
    // Localisation key of the display name.
    std::string Name;
    std::string ProductID;
    IAPProductType ProductType = IAPProductType::BundlePack;
    // Granted on purchase.
    RewardList Rewards;
    // Fall-back price in US dollars when the store has no localised price.
    float RealPrice = 0.0f;
    // Discount percent; 0 for none.
    float SaleRate = 0.0f;
    // Product shown instead while the weekend sale runs; None for no sale variant.
    IAPCategory SaleCategory = IAPCategory::None;
    game::StoreProductType StoreProductType = game::StoreProductType::Consumable;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Category", self.Category);
        v.Member("Name", self.Name);
        v.Member("ProductID", self.ProductID);
        v.Member("ProductType", self.ProductType);
        v.Member("Rewards", self.Rewards);
        v.Member("RealPrice", self.RealPrice);
        v.Member("SaleRate", self.SaleRate);
        v.Member("SaleCategory", self.SaleCategory);
        v.Member("StoreProductType", self.StoreProductType);
    }
};

}  // namespace game
