/*
 * Serves layer templates from a replaceable list, through a map from layer type to list position
 * that is built on demand.
 */
#include "config/presentation/layer_reference_so.h"

#include <utility>

#include "ui/layers/layer_base.h"

namespace game {

void LayerReferenceSO::ReplaceList(std::vector<LayerReferenceData> list) {
    layerReferenceList = std::move(list);
    // The positions refer to the old list; emptying the map forces a rebuild.
    layerReferenceDic_.clear();
}

const PositionMap<LayerType>& LayerReferenceSO::LayerBaseDictionary() {
    // True lets a later entry replace an earlier one of its type.
    return BuildOnFirstRead(
        layerReferenceDic_, layerReferenceList, true,
        [](const LayerReferenceData& entry) { return entry.layerType; }, kEveryEntry);
}

LayerBase* LayerReferenceSO::GetLayerBase(LayerType layerType) {
    const LayerReferenceData* entry = EntryAt(LayerBaseDictionary(), layerReferenceList, layerType);
    return entry ? entry->layerBase.Get() : nullptr;
}

}  // namespace game
