#pragma once

namespace engine {
class Component;
class ComponentTypes;
class GameObject;
namespace json {
class FieldContext;
}
}  // namespace engine

namespace game {

// The component types the screens' templates may name: the engine's UI components
// (engine/content/ui_component_types.h) and these of the game:
//   "ImageSlider": no fields; the bar fills the Image on its own object, which must come before it
//   "UICombatStatsController": its references as links (screens/run/ui_combat_stats_controller.h)
//   "UIAbilityHUDController": "slots", links to its slots in display order
//   "UIAbilitySlot": its parts as links, "tooltipDirection" (0 up, 1 down, 2 left, 3 right)
void RegisterScreenComponentTypes(engine::ComponentTypes& types);
// Finds a reward cell's parts by their names: "Normal" holds "Icon", "Quantity", "FirstBonus", "SetBonus"
// and the background image "Background"; "Slot" the reel.
void ResolveUIItemTemplate(engine::Component& component, engine::GameObject& root,
                           engine::json::FieldContext& context);

}  // namespace game
