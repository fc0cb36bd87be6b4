#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/rarity_type.h"
#include "core/reward_type.h"

namespace game {

// One reward: what, which item, how many and of which rarity.
struct RewardItem {
    game::RewardType RewardType = game::RewardType::None;
    int32_t ItemId = 0;
    int32_t Quantity = 0;
    game::RarityType RarityType = game::RarityType::Common;

    bool operator==(const RewardItem&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardType", self.RewardType);
        v.Member("ItemId", self.ItemId);
        v.Member("Quantity", self.Quantity);
        v.Member("RarityType", self.RarityType);
    }
};

// Reward lists hand items out by pointer so that an absent entry stays expressible.
using RewardItemPtr = std::shared_ptr<RewardItem>;
using RewardList = std::vector<RewardItemPtr>;

}  // namespace game
