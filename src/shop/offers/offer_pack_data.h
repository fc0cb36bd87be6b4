#pragma once

#include <optional>
#include <string>

#include "core/iap_category.h"
#include "data/records/shop_records.h"
#include "shop/offers/offer_pack_condition.h"

namespace game {

// One offer pack: its store product category, its display condition and its order among the valid packs.
// Its history is the save's appearance record under the category's member name. Main thread only.
class OfferPackData {
public:
    IAPCategory iapCategory = IAPCategory::None;
    OfferPackCondition condition;
    // Smaller first.
    int Priority = 0;

    // From the player's level and the game state on, not bought, and either below its display count, or
    // without a display limit, or within its time limit, or with its last chance not yet dismissed.
    bool CanDisplay() const;
    // The catalogue product's id; none without a resolver or product.
    std::optional<std::string> GetProductId() const;
    // The last chance is not dismissed and the time limit no longer runs.
    bool IsShowLastTime() const;
    bool CanShowCoolDown(const PackAppearanceData* packAppearanceData) const {
        return condition.CanShowCoolDown(packAppearanceData);
    }

    // The stored appearance record, or a fresh one (count 0, no times) that is not stored. A stored timer
    // start later than now (the clock was set back) is rewritten to now first, so the limit ends.
    PackAppearanceData AppearanceRecord() const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iapCategory", self.iapCategory);
        v.Member("condition", self.condition);
        v.Member("Priority", self.Priority);
    }
};

}  // namespace game
