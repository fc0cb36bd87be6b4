#pragma once

#include "core/layer_type.h"

namespace game {

// The screens of a run.
class GameplayLayerTypes {
public:
    GameplayLayerTypes() = delete;

    // True for the in-run screens: GamePlayLayer and the energy, equipment and pet challenge screens.
    static bool Contains(LayerType layerType);
};

}  // namespace game
