#pragma once

#include "engine/content/component_types.h"

namespace game {

// The carnival's screen, rows, tooltip and menu button under their template names.
void RegisterCarnivalComponentTypes(engine::ComponentTypes& types);

}  // namespace game
