#pragma once

#include <cstdint>

#include "core/reward_item.h"
#include "engine/delegate.h"

namespace game {

// Styling of the reward popup.
enum class RewardItemType : int32_t { Other = 0, BundlePack = 1, GoldPack = 2 };

// What the reward popup shows and runs when it closes.
struct PopupRewardLayerData {
    RewardList RewardItems;
    engine::Action CloseAction;
    game::RewardItemType RewardItemType = game::RewardItemType::Other;
    // Pet food granted alongside; the food counter shows when it is at least 1.
    int PetFoodAmount = 0;
};

}  // namespace game
