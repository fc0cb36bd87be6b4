#pragma once

#include "core/reward_item.h"

namespace game {

// Pet shard rewards: shards of one pet, of a rarity, or of a mystery pet.
class PetShardRewards {
public:
    PetShardRewards() = delete;

    static bool IsShardReward(const RewardItem* item);
    // What the reward popup shows: the caller's display items that are not pet shards, then the shard
    // rewards actually granted.
    static RewardList CreateDisplayRewards(const RewardList& displayRewards,
                                           const RewardList& grantedRewards);
};

}  // namespace game
