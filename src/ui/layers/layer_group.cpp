/*
 * Keeps a group's layers in insertion order and passes show, close and depth calls on to those
 * still alive. That order sets the depth, so a later layer lies above an earlier one.
 */
#include "ui/layers/layer_group.h"

#include <algorithm>

namespace game {

bool LayerGroup::AddLayer(LayerType layerType, LayerBase* layerBase) {
    if (Contains(layerType)) return false;
    layers_.emplace_back(layerType, layerBase);
    return true;
}

std::vector<LayerType> LayerGroup::LayerTypes() const {
    std::vector<LayerType> types;
    types.reserve(layers_.size());
    for (const auto& entry : layers_) types.push_back(entry.first);
    return types;
}

bool LayerGroup::Contains(LayerType layerType) const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [layerType](const auto& entry) { return entry.first == layerType; });
}

void LayerGroup::ShowGroupAsync() {
    ForEachLive([](LayerBase& layer) { layer.ShowLayerAsync(); });
}

void LayerGroup::CloseGroupAsync() {
    ForEachLive([](LayerBase& layer) { layer.CloseLayerAsync(false); });
}

void LayerGroup::SetSortOrder(int order) {
    int next = order;
    // Destroyed layers use up no number: with order 10 and the second of three layers gone, the
    // others take 11 and 12.
    ForEachLive([&next](LayerBase& layer) { layer.SetSortOrder(++next, true); });
}

}  // namespace game
