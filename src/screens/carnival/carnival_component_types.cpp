/*
 * Registers the carnival's components by name, so that content can create them. Four types use the
 * plain templated registration, while the tooltip brings a pair of functions: one adds the bare
 * component and the other fills in its references from named children.
 */
#include "screens/carnival/carnival_component_types.h"

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "screens/carnival/mm_carnival_button.h"
#include "screens/carnival/ui_carnival_layer.h"
#include "screens/carnival/ui_carnival_milestone_tooltip.h"
#include "screens/carnival/ui_carnival_task_item.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {

namespace {

// A tooltip bubble made of named children: "Panel" holds the content, its "ArrowDown", "ArrowUp",
// "ArrowLeft" and "ArrowRight" the arrows; missing ones stay unset.
engine::Component* AddTooltipFromContent(engine::GameObject& object, const nlohmann::json& fields,
                                         engine::json::FieldContext& context) {
    // Only an empty object passes: a list, a null or an object with any entry is reported, since
    // the references come from child names.
    if (!fields.is_object() || !fields.empty()) context.Fail("takes no fields");
    auto* tooltip = object.AddComponent<UITooltip>();
    if (tooltip == nullptr) context.Fail("the component could not be added");
    return tooltip;
}

void ResolveTooltip(engine::Component& component, engine::GameObject& /*root*/,
                    engine::json::FieldContext& /*context*/) {
    // The cast holds because this function is registered together with the one that adds a
    // UITooltip.
    auto& tooltip = static_cast<UITooltip&>(component);
    engine::Transform* own = tooltip.transform();
    // Gives nullptr both for a missing child and for a child without a RectTransform.
    const auto rect = [own](const char* path) -> engine::RectTransform* {
        engine::Transform* found = own->Find(path);
        return found != nullptr ? found->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    };
    tooltip.panel = rect("Panel");
    // Paths start at the tooltip's own transform, so an arrow moved out of "Panel" is no longer
    // found.
    tooltip.arrowDown = rect("Panel/ArrowDown");
    tooltip.arrowUp = rect("Panel/ArrowUp");
    tooltip.arrowLeft = rect("Panel/ArrowLeft");
    tooltip.arrowRight = rect("Panel/ArrowRight");
}

}  // namespace

void RegisterCarnivalComponentTypes(engine::ComponentTypes& types) {
    types.Register("UITooltip", &AddTooltipFromContent, &ResolveTooltip);
    types.Register<UICarnivalLayer>("UICarnivalLayer");
    types.Register<UICarnivalTaskItem>("UICarnivalTaskItem");
    types.Register<UICarnivalMilestoneTooltip>("UICarnivalMilestoneTooltip");
    types.Register<MMCarnivalButton>("MMCarnivalButton");
}

}  // namespace game
