#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/iap_category.h"

namespace game {

// Which campaign stages carry a stage offer: the store category sold there and the popup's background.
// The maps are built on first use from StageOfferList; an empty map is built again at every use, a filled
// one is kept while the object lives. Main thread.
class StageOfferConfigSO {
public:
    struct StageOfferEntry {
        int32_t stage = 1;
        IAPCategory category = IAPCategory::None;
        // A sprite name; empty for none.
        std::string background;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("stage", self.stage);
            v.Member("category", self.category);
            v.Member("background", self.background);
        }
    };

    std::vector<StageOfferEntry> StageOfferList;

    // Stage to category; entries of category None are left out, a later entry for a stage wins.
    const std::map<int32_t, IAPCategory>& CategoryByStage() const;
    // None when the stage has no entry.
    IAPCategory GetCategory(int32_t stage) const;
    bool HasOffer(int32_t stage) const { return GetCategory(stage) != IAPCategory::None; }
    // The stage's background, from its last entry that names one; none when there is none.
    std::optional<std::string> GetBackground(int32_t stage) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StageOfferList", self.StageOfferList);
    }

private:
    const std::map<int32_t, std::string>& BackgroundByStage() const;

    mutable std::map<int32_t, IAPCategory> categoryByStage_;
    mutable std::map<int32_t, std::string> backgroundByStage_;
};

}  // namespace game
