#include "app/screen_templates.h"

#include <string>

#include "engine/content/template_library.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "screens/screen_component_types.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_type_name.h"

namespace game {

std::shared_ptr<engine::TemplateLibrary> ScreenTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterScreenComponentTypes);
}

engine::GameObject* ScreenTemplates::InstantiateLayer(const engine::TemplateLibrary& library,
                                                      LayerType layerType, engine::Transform* parent) {
    std::string name = LayerTypeName(layerType);
    if (library.Find(name) == nullptr && GameplayLayerTypes::Contains(layerType))
        name = LayerTypeName(LayerType::GamePlayLayer);
    if (library.Find(name) == nullptr) return nullptr;
    engine::GameObject* object =
        library.Instantiate(name, engine::Vector3(0.0f), engine::IdentityRotation(), parent);
    if (object != nullptr) object->SetName(LayerTypeName(layerType));
    return object;
}

}  // namespace game
