#pragma once

#include <filesystem>
#include <memory>

#include "core/layer_type.h"

namespace engine {
class GameObject;
class TemplateLibrary;
class TemplateTheme;
class Transform;
}  // namespace engine

namespace game {

// The screens' object templates (content's "ScreenTemplates" folder), one per screen, named by its layer
// type's name ("GamePlayLayer"), of the types screens/screen_component_types.h lists, in the look of the
// theme beside the folder ("Theme.json": panels, buttons, bars and text styles by name).
class ScreenTemplates {
public:
    ScreenTemplates() = delete;

    // The folder's templates; a missing or malformed theme is logged and the templates load without it.
    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
    // The theme file's looks; nullptr, logged, when it is missing or malformed.
    static std::shared_ptr<const engine::TemplateTheme> LoadTheme(const std::filesystem::path& file);
    // A copy of the layer type's template under parent, named by the type: its own template, or for an
    // in-run screen without one the in-run HUD's; nullptr when neither is held.
    static engine::GameObject* InstantiateLayer(const engine::TemplateLibrary& library, LayerType layerType,
                                                engine::Transform* parent);
};

}  // namespace game
