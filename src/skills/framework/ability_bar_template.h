#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UIAbilityHUDController;

// The run screen's ability bar: a row of three slots along the bottom of parent, each with its icon,
// cooldown overlay and text, lock marker, attachment frame and tooltip button ("AbilitySlot1" to
// "AbilitySlot3").
UIAbilityHUDController* BuildAbilityBar(engine::GameObject& parent);

}  // namespace game
