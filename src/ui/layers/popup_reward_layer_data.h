#pragma once

#include <cstdint>
#include <string>

#include "core/reward_item.h"
#include "engine/delegate.h"
#include "engine/platform/math.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/open_egg_popup_base.h"

namespace game {

// Which gold icons the reward popup's item views take.
enum class RewardItemType : int32_t { Other = 0, BundlePack = 1, GoldPack = 2 };

// What the reward popup shows and runs when it closes. Nothing here is granted by the popup: callers grant
// first. The lists are shared and never changed by the popup.
struct PopupRewardLayerData {
    // Pet food to show as one extra item view when above 0, with its icon (a sprite address) and its
    // PetFoodIconType value (Single 0, Bundle 1), which becomes the item id of that view.
    int PetFoodAmount = 0;
    std::string PetFoodIcon{};
    int32_t PetFoodIconType = 0;
    RewardList RewardItems{};
    ChestOpenResults ChestRewards{};
    PetRollResults PetRolls{};
    // A pet just unlocked; from 1 up it replaces PetRolls.
    int UnlockedPetId = 0;
    // Runs last after the close, with the world position of the first pet card.
    engine::Delegate<engine::Vector3> PetClaimAction{};
    // Runs after the close, before PetClaimAction.
    engine::Action CloseAction{};
    // Carried for callers; the popup does not show it.
    std::string ContentText{};
    game::RewardItemType RewardItemType = game::RewardItemType::Other;
};

}  // namespace game
