#pragma once

#include <memory>

#include "core/layer_type.h"
#include "core/show_layer_group_data.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

class LayerGroup;

// Which screens open together with the pet screens and the reward popup, and the pet detail popup's opening
// for one pet. Stateless; main thread only.
class PetNavigation {
public:
    PetNavigation() = delete;

    // A Root group: the summon screen, the gem and egg bars, the navigation bar.
    static std::shared_ptr<ShowLayerGroupData> CreateSummonGroup();
    // A Popup group: the pet detail popup and the food bar.
    static std::shared_ptr<ShowLayerGroupData> CreateInfoGroup();
    // A Popup group of the reward popup, plus the egg bar when an Egg reward is listed and the food bar
    // when food is shown (PetFoodAmount at least 1, or a Food reward listed).
    static std::shared_ptr<ShowLayerGroupData> CreateRewardGroup(const PopupRewardLayerData& data);
    // Initialises the group's gem, egg and food bars, those it holds.
    static void InitResourceLayers(LayerGroup* group);
    // Opens the detail popup bound to the pet; nothing while a group is being shown or the popup is already
    // on top, so a double tap opens one popup.
    static void ShowInfo(int petId);
    // Closes the top group when it lists the layer.
    static void Close(LayerType layerType);
};

}  // namespace game
