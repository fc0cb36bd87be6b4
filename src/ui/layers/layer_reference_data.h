#pragma once

#include "core/layer_type.h"
#include "engine/object.h"

namespace game {

class LayerBase;

// One layer type and its layer: a template to copy, or a layer already placed in the scene. The layer is a
// scene object owned by its scene; the entry reads as empty once that scene destroyed it.
struct LayerReferenceData {
    LayerType layerType = LayerType::None;
    engine::Ref<LayerBase> layerBase;
};

}  // namespace game
