#pragma once

#include "engine/content/component_types.h"

namespace game {

// The banner layers and the banner-clearing layout under their template names.
void RegisterBannerComponentTypes(engine::ComponentTypes& types);

}  // namespace game
