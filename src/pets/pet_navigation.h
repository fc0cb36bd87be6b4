#pragma once

#include <memory>

#include "core/show_layer_group_data.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

class LayerGroup;

// The pet currencies' part in the screens that show rewards: which bars a reward popup's group carries
// and their set-up before the popup fills.
class PetNavigation {
public:
    PetNavigation() = delete;

    // A Popup group of the reward popup, plus the egg bar when an Egg reward is listed and the food bar
    // when food is shown (PetFoodAmount at least 1, or a Food reward listed).
    static std::shared_ptr<ShowLayerGroupData> CreateRewardGroup(const PopupRewardLayerData& data);
    // Initialises the group's gem, egg and food bars, those it holds.
    static void InitResourceLayers(LayerGroup* group);
};

}  // namespace game
