#pragma once

#include <filesystem>
#include <memory>

#include "core/layer_type.h"

namespace engine {
class GameObject;
class TemplateLibrary;
class Transform;
}  // namespace engine

namespace game {

// The screens' object templates (content's "ScreenTemplates" folder), one per screen, named by its layer
// type's name ("GamePlayLayer"), of the types screens/screen_component_types.h lists.
class ScreenTemplates {
public:
    ScreenTemplates() = delete;

    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
    // A copy of the layer type's template under parent, named by the type: its own template, or for an
    // in-run screen without one the in-run HUD's; nullptr when neither is held.
    static engine::GameObject* InstantiateLayer(const engine::TemplateLibrary& library, LayerType layerType,
                                                engine::Transform* parent);
};

}  // namespace game
