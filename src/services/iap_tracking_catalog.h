#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/iap_product.h"

namespace game {

// Every store product's fixed tracking name and category, so purchase reports do not depend on the store
// listing or the content's product names.
class IAPTrackingCatalog {
public:
    struct Entry {
        // None for the growth funds.
        std::optional<std::string> Category;
        std::string ProductName;
    };

    // False, with an empty entry, for an empty id or one not in the catalogue.
    static bool TryGet(const std::string& productId, Entry& entry);
    // The catalogue name; else the fallback when it is not empty; else the product id.
    static std::string GetProductName(const std::string& productId, const std::string& fallbackName);
    static std::optional<std::string> GetCategory(const std::string& productId);
    // One line for each product of the content the catalogue lacks, naming what its purchases report.
    static std::vector<std::string> ContentWarnings(const std::vector<IAPProduct>& products);
};

}  // namespace game
