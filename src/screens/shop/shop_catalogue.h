#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/reward_type.h"

namespace game {

// The store catalogue as the shop's product rows read it: through the purchase manager's hooks on
// GameEventBus, each of which may be unset (then a lookup gives none and a purchase does nothing).
class ShopCatalogue {
public:
    ShopCatalogue() = delete;

    // The placement of every purchase started from a shop row.
    static constexpr const char* kShopPlacement = "shop";

    static std::optional<IAPProduct> ProductOf(IAPCategory category);
    static std::optional<IAPProduct> ProductById(const std::string& productId);
    // The displayed price text; empty without the hook.
    static std::string PriceOf(IAPCategory category);
    // The product's name term; the category's enumeration name without a product or a name.
    static std::string NameTermOf(const std::optional<IAPProduct>& product, IAPCategory category);
    // Grouped thousands, no decimals ("N0"), in the current culture.
    static std::string QuantityText(int quantity);
    // The quantity of the first reward of that type; none without one.
    static std::optional<int> FirstRewardQuantity(const IAPProduct& product, RewardType type);
    // The product ids of the categories that have a product, in their order.
    static std::vector<std::string> ProductIdsOf(const std::vector<IAPCategory>& categories);
    // Asks the purchase manager to buy the product for the shop; nothing without a product.
    static void BuyFromShop(const std::optional<IAPProduct>& product);
};

}  // namespace game
