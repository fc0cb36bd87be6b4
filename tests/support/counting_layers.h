#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_template_catalogue.h"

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

// Templates of counting layers (canvas and canvas group on each), one per type, under an inactive object.
class CountingLayerCatalogue : public LayerTemplateCatalogue {
public:
    explicit CountingLayerCatalogue(const std::vector<LayerType>& layerTypes) {
        engine::GameObject* holder = engine::GameObject::Create("templates");
        holder->SetActive(false);
        for (LayerType layerType : layerTypes) {
            engine::GameObject* object = engine::GameObject::Create("template");
            object->transform()->SetParent(holder->transform(), false);
            object->AddComponent<engine::Canvas>();
            object->AddComponent<engine::CanvasGroup>();
            auto* layer = object->AddComponent<CountingLayer>(layerType);
            layer->Reset();
            layer->OnValidate();
            templates_[layerType] = layer;
        }
    }

    LayerBase* GetLayerBase(LayerType layerType) override {
        auto found = templates_.find(layerType);
        return found == templates_.end() ? nullptr : found->second.Get();
    }
    // How often the layers made from the type's template were shown.
    int Shows(LayerType layerType) const {
        auto found = templates_.find(layerType);
        return found == templates_.end() || !found->second ? 0 : *found->second->shows;
    }

private:
    std::map<LayerType, engine::Ref<CountingLayer>> templates_;
};

}  // namespace game::testing
