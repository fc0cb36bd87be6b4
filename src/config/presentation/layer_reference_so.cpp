#include "config/presentation/layer_reference_so.h"

namespace game {

const PositionMap<LayerType>& LayerReferenceSO::LayerBaseDictionary() {
    return BuildOnFirstRead(
        layerReferenceDic_, layerReferenceList, true,
        [](const LayerReferenceData& entry) { return entry.layerType; }, kEveryEntry);
}

LayerBase* LayerReferenceSO::GetLayerBase(LayerType layerType) {
    const LayerReferenceData* entry = EntryAt(LayerBaseDictionary(), layerReferenceList, layerType);
    return entry ? entry->layerBase : nullptr;
}

}  // namespace game
