#pragma once

#include "engine/content/component_types.h"

namespace game {

// The weapon-side component types hero templates name: the refs classes, the animation-event relays, the
// scarf hero's weapon holder and the projectile templates, each under its class name. Main thread, at
// start-up.
void RegisterHeroLogicComponentTypes(engine::ComponentTypes& types);

}  // namespace game
