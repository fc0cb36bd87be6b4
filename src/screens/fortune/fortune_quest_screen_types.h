#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

// The Fortune quest screens and their parts under their template names ("UIEquipmentFortuneQuestLayer",
// "UIPetFortuneQuestLayer", "UIFortuneQuestItem", "UIFortuneQuestNotification"), each filled by its fields.
void RegisterFortuneQuestScreenTypes(engine::ComponentTypes& types);

}  // namespace game
