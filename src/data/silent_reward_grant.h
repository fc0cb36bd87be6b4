#pragma once

#include <string>

#include "core/reward_item.h"
#include "engine/delegate.h"

namespace game {

// A grant of the live events' wheels and claims through the reward path, without a popup.
struct SilentRewardGrant {
    // Nothing was granted and nothing changed.
    bool refused = false;
    // The held-back notifications; empty when none were held back.
    engine::Action action;
};

// Shard rewards resolved in place (logged under the tag), then one reward transaction with the source as
// both source and placement and no product; holdBack hands the notifications back instead of running them.
// Nothing for an empty list. Main thread only.
SilentRewardGrant GrantRewardsSilently(RewardList& rewards, const std::string& source,
                                       const std::string& logTag, bool holdBack);

// A copy of every reward of the list that is set.
RewardList CloneRewardList(const RewardList& rewards);

// First, then second; either may be empty.
engine::Action ChainActions(engine::Action first, engine::Action second);

}  // namespace game
