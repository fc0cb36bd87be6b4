#pragma once

#include "engine/content/component_types.h"

namespace game {

// The component types hero projectile templates may name: the projectile classes, the art's mover, and
// the engine's trail and physics parts the projectile neutralises.
void RegisterHeroProjectileComponentTypes(engine::ComponentTypes& types);

}  // namespace game
