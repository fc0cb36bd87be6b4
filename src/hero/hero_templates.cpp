#include "hero/hero_templates.h"

#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

void HeroTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    types.Register<PlayerControl>("PlayerControl");
    types.Register<PlayerGameplayStats>("PlayerGameplayStats");
    types.Register<PlayerAnimator>("PlayerAnimator");
    types.Register<CustomCylinderCollider>("CustomCylinderCollider");
}

}  // namespace game
