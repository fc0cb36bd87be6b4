/*
 * Ties the component names written in hero object templates to their C++ types, and loads a folder
 * of such templates against those names. Load hands RegisterComponentTypes to the template library
 * as a function, so callers need not register anything first.
 */
#include "hero/hero_templates.h"

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"

#include "hero/logic/hero_logic_component_types.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/projectiles/hero_projectile_types.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/cylinder_collider_content.h"
#include "run/equipment/equipment_visual_resolver.h"

namespace game {

void HeroTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    // Each string is the key that template content uses, so it has to stay unchanged even when the
    // C++ class is renamed.
    types.Register<PlayerControl>("PlayerControl");
    types.Register<PlayerGameplayStats>("PlayerGameplayStats");
    types.Register<PlayerAnimator>("PlayerAnimator");
    types.Register<EquipmentVisualResolver>("EquipmentVisualResolver");
    RegisterCylinderColliderContent(types);
    RegisterHeroProjectileComponentTypes(types);
    RegisterHeroLogicComponentTypes(types);
}

std::shared_ptr<engine::TemplateLibrary> HeroTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterComponentTypes);
}

}  // namespace game
