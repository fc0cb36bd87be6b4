#pragma once

#include "engine/content/component_types.h"

namespace game {

// The content side of heroes: the component types their object templates name. Main thread, at start-up.
class HeroTemplates {
public:
    HeroTemplates() = delete;

    // "PlayerControl", "PlayerGameplayStats", "PlayerAnimator", "CustomCylinderCollider".
    static void RegisterComponentTypes(engine::ComponentTypes& types);
};

}  // namespace game
