/*
 * Reads the screens' templates and their theme from disk and makes a layer's object from them.
 * Load passes the component types and the theme from LoadTheme to the library; InstantiateLayer
 * then picks a template by layer type name.
 */
#include "app/screen_templates.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/content/template_library.h"
#include "engine/content/template_theme.h"
#include "engine/platform/log.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "screens/screen_component_types.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_type_name.h"

namespace game {

std::shared_ptr<const engine::TemplateTheme> ScreenTemplates::LoadTheme(const std::filesystem::path& path) {
    std::ifstream file(path);
    // With exceptions turned off, malformed text gives a discarded document, which the check below
    // turns into a logged nullptr.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (!file.is_open() || document.is_discarded()) {
        engine::Log::Error("Screen theme '{}' is not a readable JSON file; the screens load without it",
                           path.string());
        return nullptr;
    }
    // Valid JSON can still hold a wrong field. Read reports that by throwing, and it ends like an
    // unreadable file: logged, without a theme.
    try {
        return std::make_shared<const engine::TemplateTheme>(engine::TemplateTheme::Read(document));
    } catch (const engine::json::FieldError& error) {
        engine::Log::Error("Screen theme '{}': {}; the screens load without it", path.string(), error.what());
        return nullptr;
    }
}

std::shared_ptr<engine::TemplateLibrary> ScreenTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterScreenComponentTypes,
                                               LoadTheme(folder.parent_path() / "Theme.json"));
}

engine::GameObject* ScreenTemplates::InstantiateLayer(const engine::TemplateLibrary& library,
                                                      LayerType layerType, engine::Transform* parent) {
    std::string name = LayerTypeName(layerType);
    // The shared HUD template stands in only for types that GameplayLayerTypes contains; another
    // type without a template gives nullptr.
    if (library.Find(name) == nullptr && GameplayLayerTypes::Contains(layerType))
        name = LayerTypeName(LayerType::GamePlayLayer);
    if (library.Find(name) == nullptr) return nullptr;
    engine::GameObject* object =
        library.Instantiate(name, engine::Vector3(0.0f), engine::IdentityRotation(), parent);
    // The name comes from the requested type, so a copy of the shared HUD template still carries
    // its own layer's name.
    if (object != nullptr) object->SetName(LayerTypeName(layerType));
    return object;
}

}  // namespace game
