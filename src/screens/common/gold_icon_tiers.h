#pragma once

#include <vector>

namespace game {

// One table of the gold icons by amount: amounts below the first threshold take FirstTier, and each
// threshold reached raises the tier by one. The tier is the item id of the gold row of the reward icons.
struct GoldIconTiers {
    int FirstTier = 0;
    // Rising.
    std::vector<int> Thresholds{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FirstTier", self.FirstTier);
        v.Member("Thresholds", self.Thresholds);
    }

    int TierOf(int amount) const {
        int tier = FirstTier;
        for (int threshold : Thresholds) {
            if (amount >= threshold) ++tier;
        }
        return tier;
    }
};

}  // namespace game
