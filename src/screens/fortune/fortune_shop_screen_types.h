#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The Fortune shop screens and their rows under their template names ("UIEquipmentFortuneShopLayer",
// "UIPetFortuneShopLayer", "UIFortuneIapItem", "UIFortuneExchangeItem"), each filled by its fields.
void RegisterFortuneShopScreenTypes(engine::ComponentTypes& types);

}  // namespace game
