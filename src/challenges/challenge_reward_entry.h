#pragma once

#include <cstdint>

#include "core/reward_item.h"

namespace game {

// One reward of a challenge rung as designers write it; the amount may be fractional. For a chest the item
// id is its key type, for a rarity shard its rarity. Consumers skip an entry of type None or of an amount
// that is not positive.
struct ChallengeRewardEntry {
    game::RewardType RewardType = game::RewardType::None;
    int32_t ItemId = 0;
    float Amount = 0;

    ChallengeRewardEntry() = default;
    ChallengeRewardEntry(game::RewardType rewardType, float amount, int32_t itemId)
        : RewardType(rewardType), ItemId(itemId), Amount(amount) {}

    // Same type and item; Quantity is Amount rounded halves to even; a RarityShard's rarity is its item id,
    // any other reward's Common.
    RewardItem ToRewardItem() const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardType", self.RewardType);
        v.Member("ItemId", self.ItemId);
        v.Member("Amount", self.Amount);
    }
};

}  // namespace game
