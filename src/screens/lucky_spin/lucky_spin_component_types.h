#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The Lucky Spin widgets under their template names ("UILuckySpinWheelView", "UILuckySpinSlotView",
// "UILuckySpinChanceItem", "UILuckySpinMilestoneScroll", "UILuckySpinMilestoneItem"), each filled by its
// fields.
void RegisterLuckySpinComponentTypes(engine::ComponentTypes& types);

}  // namespace game
