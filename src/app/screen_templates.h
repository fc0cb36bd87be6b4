#pragma once

#include <filesystem>
#include <memory>

#include "core/layer_type.h"

namespace engine {
class ComponentTypes;
class GameObject;
class TemplateLibrary;
class Transform;
}  // namespace engine

namespace game {

// The screens' object templates (content's "ScreenTemplates" folder), one per screen, named by its layer
// type's name ("GamePlayLayer"). They name the engine's UI components (engine/content/ui_component_types.h)
// and these of the game:
//   "ImageSlider": no fields; the bar fills the Image on its own object, which must come before it
//   "UICombatStatsController": its references as links (screens/run/ui_combat_stats_controller.h)
class ScreenTemplates {
public:
    ScreenTemplates() = delete;

    static void RegisterComponentTypes(engine::ComponentTypes& types);
    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
    // A copy of the layer type's template under parent, named by the type: its own template, or for an
    // in-run screen without one the in-run HUD's; nullptr when neither is held.
    static engine::GameObject* InstantiateLayer(const engine::TemplateLibrary& library, LayerType layerType,
                                                engine::Transform* parent);
};

}  // namespace game
