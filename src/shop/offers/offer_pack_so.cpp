/*
 * Finds packs by category through a lazily built map and lists the displayable ones in order. Both
 * hand out pointers into offerPacks, so the vector must not be changed while they are held.
 */
#include "shop/offers/offer_pack_so.h"

#include <algorithm>

namespace game {

const OfferPackData* OfferPackSO::GetOfferPackDataByCategory(IAPCategory category) {
    if (!_categoryCache) BuildCategoryCache();
    const auto found = _categoryCache->find(category);
    return found == _categoryCache->end() ? nullptr : found->second;
}

std::vector<const OfferPackData*> OfferPackSO::GetValidOfferPacks() const {
    std::vector<const OfferPackData*> valid;
    for (const OfferPackData& pack : offerPacks) {
        if (pack.CanDisplay()) valid.push_back(&pack);
    }
    std::stable_sort(valid.begin(), valid.end(), [](const OfferPackData* a, const OfferPackData* b) {
        return a->Priority < b->Priority;
    });
    return valid;
}

void OfferPackSO::BuildCategoryCache() {
    _categoryCache.emplace();
    // try_emplace leaves an existing entry alone, which is what makes a category's first pack win.
    for (const OfferPackData& pack : offerPacks) _categoryCache->try_emplace(pack.iapCategory, &pack);
}

}  // namespace game
