#pragma once

#include <memory>
#include <vector>

#include "core/layer_group_type.h"
#include "core/layer_type.h"
#include "core/show_layer_group_data.h"

namespace game {

// Sets the description's closing and stacking flags from its LayerGroupType; Custom keeps the caller's
// flags and DisplayImmediately is never changed.
void ValidateData(ShowLayerGroupData& showData);

// Makes group descriptions with the flags of their type and an identity from one counter shared by every
// thread (the first is 1; it starts again at every host boot).
class LayerGroupBuilder {
public:
    LayerGroupBuilder() = delete;

    static std::shared_ptr<ShowLayerGroupData> Build(LayerGroupType groupType, LayerType layerType);
    static std::shared_ptr<ShowLayerGroupData> Build(LayerGroupType groupType,
                                                     const std::vector<LayerType>& layerTypes);
};

}  // namespace game
