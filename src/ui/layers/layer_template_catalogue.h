#pragma once

#include "core/layer_type.h"

namespace game {

class LayerBase;

// Where the layer manager finds the template of a layer type; the game's catalogue is configuration.
class LayerTemplateCatalogue {
public:
    virtual ~LayerTemplateCatalogue() = default;
    // The live template of that type, or nullptr.
    virtual LayerBase* GetLayerBase(LayerType layerType) = 0;
};

}  // namespace game
