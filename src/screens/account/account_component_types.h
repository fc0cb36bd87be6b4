#pragma once

#include "engine/content/component_types.h"

namespace game {

// The account popup and the settings' account button under their template names.
void RegisterAccountComponentTypes(engine::ComponentTypes& types);

}  // namespace game
