#pragma once

#include "core/layer_type.h"

namespace engine {
class GameObject;
}

namespace game {

class LayerBase;

// Adds the layer component of a type to a template object: the screen's own class where one stands,
// else a plain layer of that type.
LayerBase* AddLayerOfType(engine::GameObject& object, LayerType layerType);

}  // namespace game
