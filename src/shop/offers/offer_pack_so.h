#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/iap_category.h"
#include "shop/offers/offer_pack_data.h"

namespace game {

// The offer packs in authoring order; read-only at run time. Main thread only.
class OfferPackSO {
public:
    std::vector<OfferPackData> offerPacks;

    // The first pack of the category (the lookup is built on first use); none when there is none.
    const OfferPackData* GetOfferPackDataByCategory(IAPCategory category);
    // Every displayable pack, by Priority, smaller first; equal priorities keep their authoring order.
    std::vector<const OfferPackData*> GetValidOfferPacks() const;
    // A new lookup from offerPacks in order; a category's later packs are not reachable by it.
    void BuildCategoryCache();
    // The list was edited: the lookup is rebuilt on its next use.
    void OnValidate() { _categoryCache.reset(); }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("offerPacks", self.offerPacks);
    }

private:
    std::optional<std::map<IAPCategory, const OfferPackData*>> _categoryCache;
};

}  // namespace game
