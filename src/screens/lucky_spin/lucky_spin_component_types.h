#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The Lucky Spin screens and widgets under their template names ("UILuckySpinWheelView",
// "UILuckySpinSlotView", "UILuckySpinChanceItem", "UILuckySpinMilestoneScroll", "UILuckySpinMilestoneItem",
// "UILuckySpinLayer", "UILuckySpinPanels", "UILuckySpinNotification", "UILuckySpinBannerLayer") and the
// main menu's "MMLuckySpinButton", each filled by its fields.
void RegisterLuckySpinComponentTypes(engine::ComponentTypes& types);

}  // namespace game
