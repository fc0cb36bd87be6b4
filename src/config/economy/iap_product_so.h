#pragma once

#include <string>
#include <vector>

#include "config/lazy_map.h"
#include "core/iap_product.h"

namespace game {

// The store catalogue. The maps are built from the list on first read; the last entry with a key wins.
class IAPProductSO {
public:
    std::vector<IAPProduct> IAPProductList;

    const PositionMap<std::string>& IAPProductDictionary();
    const PositionMap<IAPCategory>& IAPCategoryDictionary();

    const IAPProduct* GetIAPProductByID(const std::string& id);
    // The first product of the list with that id.
    const IAPProduct* GetIAPProductByProductID(const std::string& id) const;
    const IAPProduct* GetIAPProductByCategory(IAPCategory category);

private:
    PositionMap<std::string> iapProductDictionary_;
    PositionMap<IAPCategory> iapCategoryDictionary_;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("IAPProductList", self.IAPProductList);
    }
};

}  // namespace game
