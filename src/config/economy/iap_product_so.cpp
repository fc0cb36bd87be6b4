/*
 * Finds store products by id or by category. Two lookups go through position maps built from
 * IAPProductList, while the third scans the list itself. For a product id listed twice, the map
 * therefore gives the last entry and the scan the first.
 */
#include "config/economy/iap_product_so.h"

namespace game {

const PositionMap<std::string>& IAPProductSO::IAPProductDictionary() {
    return BuildOnFirstRead(
        iapProductDictionary_, IAPProductList, true, [](const IAPProduct& p) { return p.ProductID; },
        kEveryEntry);
}

const PositionMap<IAPCategory>& IAPProductSO::IAPCategoryDictionary() {
    return BuildOnFirstRead(
        iapCategoryDictionary_, IAPProductList, true, [](const IAPProduct& p) { return p.Category; },
        kEveryEntry);
}

const IAPProduct* IAPProductSO::GetIAPProductByID(const std::string& id) {
    return EntryAt(IAPProductDictionary(), IAPProductList, id);
}

const IAPProduct* IAPProductSO::GetIAPProductByProductID(const std::string& id) const {
    // Needs no map, so it can be const and sees edits of the list at once.
    for (const IAPProduct& product : IAPProductList) {
        if (product.ProductID == id) return &product;
    }
    return nullptr;
}

const IAPProduct* IAPProductSO::GetIAPProductByCategory(IAPCategory category) {
    return EntryAt(IAPCategoryDictionary(), IAPProductList, category);
}

}  // namespace game
