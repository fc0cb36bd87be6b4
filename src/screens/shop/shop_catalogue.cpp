/*
 * Gives shop rows their products, prices and texts by calling hooks on GameEventBus, and sends
 * purchases out as an event on the same bus. Nothing is cached: a hook is read at each call, so
 * one set later takes effect at the next lookup.
 */
#include "screens/shop/shop_catalogue.h"

#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "engine/text/number_format.h"

namespace game {

std::optional<IAPProduct> ShopCatalogue::ProductOf(IAPCategory category) {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    return lookUp ? lookUp(category) : std::nullopt;
}

std::optional<IAPProduct> ShopCatalogue::ProductById(const std::string& productId) {
    const auto& lookUp = GameEventBus::GetIAPProductById;
    return lookUp ? lookUp(productId) : std::nullopt;
}

std::string ShopCatalogue::PriceOf(IAPCategory category) {
    const auto& price = GameEventBus::GetProductPriceByProductCategory;
    return price ? price(category) : std::string{};
}

std::string ShopCatalogue::NameTermOf(const std::optional<IAPProduct>& product, IAPCategory category) {
    if (product && !product->Name.empty()) return product->Name;
    return IAPCategoryName(category);
}

// In a culture that groups with commas, 12500 becomes "12,500".
std::string ShopCatalogue::QuantityText(int quantity) {
    return engine::FormatNumber(int64_t{quantity}, "N0", engine::Culture::Current());
}

// Null entries are skipped and amounts are not added up: gold 100 followed by gold 50 gives 100.
std::optional<int> ShopCatalogue::FirstRewardQuantity(const IAPProduct& product, RewardType type) {
    for (const RewardItemPtr& reward : product.Rewards) {
        if (reward && reward->RewardType == type) return reward->Quantity;
    }
    return std::nullopt;
}

// Categories without a product are left out, so the result can be shorter than the input and
// positions need not match. Repeated categories give repeated ids.
std::vector<std::string> ShopCatalogue::ProductIdsOf(const std::vector<IAPCategory>& categories) {
    std::vector<std::string> ids;
    for (IAPCategory category : categories) {
        if (const std::optional<IAPProduct> product = ProductOf(category)) ids.push_back(product->ProductID);
    }
    return ids;
}

void ShopCatalogue::BuyFromShop(const std::optional<IAPProduct>& product) {
    if (product) GameEventBus::OnBuyProduct.Invoke(product->ProductID, kShopPlacement);
}

}  // namespace game
