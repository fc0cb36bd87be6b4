#pragma once

#include <string>
#include <utility>

#include "core/iap_product.h"
#include "data/records/shop_records.h"

namespace game::testing {

// A catalogue entry of the category with that product id and kind.
inline IAPProduct CatalogueEntry(IAPCategory category, std::string productId, IAPProductType productType) {
    IAPProduct product;
    product.Category = category;
    product.ProductID = std::move(productId);
    product.ProductType = productType;
    return product;
}

// The saved record of a purchase of the product.
inline TransactionData PurchaseOf(std::string productId) {
    TransactionData transaction;
    transaction.ProductId = std::move(productId);
    return transaction;
}

}  // namespace game::testing
