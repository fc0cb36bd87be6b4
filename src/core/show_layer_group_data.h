/*
 * Holds the settings for showing a group of screens, with callbacks that receive the group. Layers
 * are appended in call order.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/layer_group_type.h"
#include "core/layer_type.h"

namespace game {

class LayerGroup;

using LayerGroupCallback = std::function<void(LayerGroup*)>;

// Description of one group of screens to show together.
struct ShowLayerGroupData {
    int ID = 0;
    // In depth order.
    std::vector<LayerType> LayerTypes;
    // The type is qualified because the member has the same name and hides it inside the struct.
    game::LayerGroupType LayerGroupType = game::LayerGroupType::Custom;
    bool CloseAllOtherLayer = false;
    bool HideAllOtherLayer = false;
    bool CloseAllPopup = false;
    bool CloseOtherLayerOver = true;
    bool AddToStack = true;
    bool FixedLayer = false;
    LayerGroupCallback OnInitData;
    LayerGroupCallback OnShowComplete;
    bool DisplayImmediately = true;

    // Returns the object itself so that calls can be chained; a layer added twice is listed twice.
    ShowLayerGroupData& AddLayer(LayerType layerType) {
        LayerTypes.push_back(layerType);
        return *this;
    }

    bool Lists(LayerType layerType) const {
        return std::find(LayerTypes.begin(), LayerTypes.end(), layerType) != LayerTypes.end();
    }
};

}  // namespace game
