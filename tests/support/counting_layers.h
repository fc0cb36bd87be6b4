#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_base.h"

namespace game::testing {

// A plain layer that counts its shows with events; copies share the count.
class CountingLayer : public LayerBase {
public:
    using LayerBase::LayerBase;
    void ShowLayerAsync() override {
        LayerBase::ShowLayerAsync();
        ++*shows;
    }
    std::shared_ptr<int> shows = std::make_shared<int>(0);
};

// Templates of counting layers, one per type.
class CountingLayerCatalogue : public LayerCatalogue {
public:
    explicit CountingLayerCatalogue(const std::vector<LayerType>& layerTypes) {
        for (LayerType layerType : layerTypes) {
            Add(layerType, [](engine::GameObject& object, LayerType type) -> LayerBase* {
                return object.AddComponent<CountingLayer>(type);
            });
        }
    }

    // How often the layers made from the type's template were shown.
    int Shows(LayerType layerType) {
        auto* layer = dynamic_cast<CountingLayer*>(GetLayerBase(layerType));
        return layer == nullptr ? 0 : *layer->shows;
    }
};

}  // namespace game::testing
