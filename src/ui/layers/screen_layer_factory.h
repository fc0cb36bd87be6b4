#pragma once

#include "core/layer_type.h"
#include "engine/scene/game_object.h"

namespace game {

class LayerBase;

// Adds the layer component of a type to a template object: the class linked for the type, else the
// screen's own class where one stands on this floor, else a plain layer of that type.
LayerBase* AddLayerOfType(engine::GameObject& object, LayerType layerType);

// Adds a screen's layer component; the screens above this floor are linked at set-up.
using LayerClassMaker = LayerBase* (*)(engine::GameObject& object);
// A maker replaces the type's earlier one; null removes it.
void LinkLayerClass(LayerType layerType, LayerClassMaker maker);

// The maker of a layer class T (derived from LayerBase).
template <class T>
LayerBase* AddLayerClass(engine::GameObject& object) {
    return object.AddComponent<T>();
}

}  // namespace game
