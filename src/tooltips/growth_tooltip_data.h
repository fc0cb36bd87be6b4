#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/sprite.h"
#include "core/reward_item.h"

namespace game {

// What the growth tooltip shows of one reward.
struct GrowthTooltipData {
    std::string Name;
    std::optional<RewardItem> Reward;
    Sprite Background;
    // The player's balance of the reward; -1 hides the owned line.
    int32_t Own = -1;
    // Empty hides the description.
    std::string Detail;

    // The reward's translated name ("reward_name_<type>", else the type's name), its translated
    // description ("reward_desc_<type>", else none) and the player's balance of it.
    static GrowthTooltipData FromReward(const RewardItem& reward);
    // The player's balance for the reward; -1 without a reward or for a type without a balance.
    static int32_t GetOwn(const RewardItem* reward);
    // FromReward again (fresh texts and balance), keeping the background; a copy without a reward.
    GrowthTooltipData Relocalize() const;
};

}  // namespace game
