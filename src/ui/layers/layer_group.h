#pragma once

#include <utility>
#include <vector>

#include "core/layer_type.h"
#include "engine/object.h"
#include "ui/layers/layer_base.h"

namespace game {

// The live layers of one shown group, in the order of its description (which sets their relative depth).
class LayerGroup {
public:
    // Adds the layer under its type. A type already present keeps its first layer; false then.
    bool AddLayer(LayerType layerType, LayerBase* layerBase);
    // The layer of that type when present and still alive, as T (nullptr when it is not a T).
    template <class T = LayerBase>
    bool GetLayerBase(LayerType layerType, T*& layerBase) const {
        layerBase = nullptr;
        for (const auto& [type, layer] : layers_) {
            if (type == layerType) layerBase = dynamic_cast<T*>(layer.Get());
        }
        return layerBase != nullptr;
    }
    // The types in insertion order.
    std::vector<LayerType> LayerTypes() const;
    bool Contains(LayerType layerType) const;
    int Count() const { return static_cast<int>(layers_.size()); }

    // ShowLayerAsync of every layer, in order.
    void ShowGroupAsync();
    // CloseLayerAsync without force of every layer, in order.
    void CloseGroupAsync();
    // The layers take order+1, order+2, ... in insertion order, each recorded.
    void SetSortOrder(int order);

private:
    // Layers are looked up live: one destroyed by its scene is skipped.
    template <class F>
    void ForEachLive(F&& action) const {
        for (const auto& entry : layers_) {
            if (LayerBase* layer = entry.second.Get()) action(*layer);
        }
    }

    std::vector<std::pair<LayerType, engine::Ref<LayerBase>>> layers_;
};

}  // namespace game
