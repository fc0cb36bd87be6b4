#pragma once

#include "engine/content/component_types.h"

namespace game {

// Content may give a collider a radius and a height up to this; beyond it a collider would span the arena
// many times over, a slip in the data rather than a design.
inline constexpr float kMaxContentColliderSize = 100.0f;

// Registers "CustomCylinderCollider" for templates: its fields as described, and a radius or height outside
// (0, kMaxContentColliderSize] refuses the template, naming the field.
void RegisterCylinderColliderContent(engine::ComponentTypes& types);

}  // namespace game
