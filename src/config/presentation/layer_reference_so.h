#pragma once

#include <vector>

#include "config/lazy_map.h"
#include "core/layer_type.h"

namespace game {

class LayerBase;

// One screen type and the screen object that shows it. The object is a scene object owned by its scene.
struct LayerReferenceData {
    LayerType layerType = LayerType::None;
    LayerBase* layerBase = nullptr;
};

// The table from screen type to screen object that the screen manager opens screens from. The map is built
// on first read from the list; the last entry of a type wins.
class LayerReferenceSO {
public:
    std::vector<LayerReferenceData> layerReferenceList;

    const PositionMap<LayerType>& LayerBaseDictionary();
    // The screen object of that type; null when the table has none.
    LayerBase* GetLayerBase(LayerType layerType);

private:
    PositionMap<LayerType> layerReferenceDic_;
};

}  // namespace game
