/*
 * Offers real layer templates for a chosen set of types. The constructor instantiates them under a
 * switched-off holder and stores them by type, and GetLayerBase then looks them up.
 */
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>

#include "app/screen_templates.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_template_catalogue.h"

namespace game::testing {

// The shipped templates of the given layer types, and no others, under an inactive holder so they never
// wake.
class ShippedLayerCatalogue : public LayerTemplateCatalogue {
public:
    explicit ShippedLayerCatalogue(std::initializer_list<LayerType> layerTypes) {
        // Has to come before the first template is made, or that one would wake under an active
        // parent.
        holder_->SetActive(false);
        for (LayerType layerType : layerTypes) {
            engine::GameObject* object =
                ScreenTemplates::InstantiateLayer(*library_, layerType, holder_->transform());
            // A type without a template is left out, so GetLayerBase returns null for it, as for a
            // type that was not asked for.
            if (object == nullptr) continue;
            LayerBase* layer = object->GetComponent<LayerBase>();
            layer->Reset();
            layer->OnValidate();
            templates_[layerType] = layer;
        }
    }
    LayerBase* GetLayerBase(LayerType layerType) override {
        auto found = templates_.find(layerType);
        return found == templates_.end() ? nullptr : found->second.Get();
    }

private:
    // Initialized before the constructor's body, which instantiates from it.
    std::shared_ptr<engine::TemplateLibrary> library_ =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* holder_ = engine::GameObject::Create("templates");
    std::map<LayerType, engine::Ref<LayerBase>> templates_;
};

}  // namespace game::testing
