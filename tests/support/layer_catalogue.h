#pragma once

#include <functional>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_template_catalogue.h"

namespace game::testing {

// Layer templates for a test's layer manager: one per type, each on its own object with a canvas and a
// canvas group, under an inactive holder so the templates never wake.
class LayerCatalogue : public LayerTemplateCatalogue {
public:
    // Adds the type's layer component to the template object.
    using AddLayer = std::function<LayerBase*(engine::GameObject& object, LayerType layerType)>;

    LayerCatalogue() { holder_->SetActive(false); }

    // The template of the type, made with addLayer; it replaces an earlier one.
    LayerBase* Add(LayerType layerType, const AddLayer& addLayer) {
        engine::GameObject* object = engine::GameObject::Create("template");
        object->transform()->SetParent(holder_->transform(), false);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        LayerBase* layer = addLayer(*object, layerType);
        layer->Reset();
        layer->OnValidate();
        templates_[layerType] = layer;
        return layer;
    }

    LayerBase* GetLayerBase(LayerType layerType) override {
        auto found = templates_.find(layerType);
        return found == templates_.end() ? nullptr : found->second.Get();
    }

private:
    engine::GameObject* holder_ = engine::GameObject::Create("templates");
    std::map<LayerType, engine::Ref<LayerBase>> templates_;
};

}  // namespace game::testing
