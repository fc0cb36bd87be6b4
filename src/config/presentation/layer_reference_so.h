#pragma once

#include <vector>

#include "config/lazy_map.h"
#include "core/layer_type.h"
#include "ui/layers/layer_reference_data.h"
#include "ui/layers/layer_template_catalogue.h"

namespace game {

// The catalogue of layer templates the layer manager makes its layers from. The map is built on first
// read from the list (and again while it is empty); the last entry of a type wins. Templates are scene
// objects: the scene that makes them fills the list, and an entry whose template was destroyed reads as
// none.
class LayerReferenceSO : public LayerTemplateCatalogue {
public:
    std::vector<LayerReferenceData> layerReferenceList;

    // A new list; the map is built from it at the next read.
    void ReplaceList(std::vector<LayerReferenceData> list);
    const PositionMap<LayerType>& LayerBaseDictionary();
    // The live template of that type; null when the catalogue has none.
    LayerBase* GetLayerBase(LayerType layerType) override;

private:
    PositionMap<LayerType> layerReferenceDic_;
};

}  // namespace game
