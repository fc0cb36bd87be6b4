#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The Fortune main screens and their parts under their template names ("UIEquipmentFortuneLayer",
// "UIPetFortuneLayer", "UIFortuneWheelView", "UIFortunePanels", "UIFortuneMilestoneItem"), each filled by
// its fields.
void RegisterFortuneMainScreenTypes(engine::ComponentTypes& types);

}  // namespace game
