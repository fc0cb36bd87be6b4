#include "app/screen_templates.h"

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/content/ui_component_types.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "screens/run/ui_combat_stats_controller.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_type_name.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

namespace {

engine::Component* AddImageSliderFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                             engine::json::FieldContext& context) {
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    engine::Image* image = object.GetComponent<engine::Image>();
    if (image == nullptr) context.Fail("needs an Image before it on its object");
    auto* slider = object.AddComponent<ImageSlider>();
    if (slider == nullptr) context.Fail("the component could not be added");
    slider->filterImg = image;
    return slider;
}

}  // namespace

void ScreenTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    engine::RegisterUIComponentTypes(types);
    types.Register("ImageSlider", &AddImageSliderFromContent);
    types.Register<UICombatStatsController>("UICombatStatsController");
}

std::shared_ptr<engine::TemplateLibrary> ScreenTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterComponentTypes);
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
