#pragma once

#include "core/reward_item.h"

namespace game {

// Copies a reward list for a claim: absent entries are dropped, each present one is copied field for field,
// and a random equipment reward (Equipment with an item id below 1) becomes max(1, quantity) single pieces of
// its rarity, each of an id drawn from the equipment database (dropped, with an error, when it is empty).
RewardList CopyCarnivalRewards(const RewardList& rewards);

// One entry per (reward type, item id, rarity) with the quantities summed, in order of first appearance.
RewardList MergeCarnivalRewards(const RewardList& rewards);

}  // namespace game
