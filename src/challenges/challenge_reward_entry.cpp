#include "challenges/challenge_reward_entry.h"

#include <algorithm>
#include <cmath>

namespace game {

RewardItem ChallengeRewardEntry::ToRewardItem() const {
    RewardItem item;
    item.RewardType = RewardType;
    item.ItemId = ItemId;
    // nearbyint rounds halves to even in the default rounding mode; the bound keeps the cast defined.
    const float rounded = std::nearbyint(Amount);
    item.Quantity = std::isfinite(rounded) ? static_cast<int32_t>(std::clamp(rounded, -2.0e9f, 2.0e9f)) : 0;
    item.RarityType =
        RewardType == RewardType::RarityShard ? static_cast<RarityType>(ItemId) : RarityType::Common;
    return item;
}

}  // namespace game
