/*
 * Ties the component names used by skill templates to the C++ types behind them, and loads a
 * folder of templates with that registration. Load passes RegisterComponentTypes to the library
 * itself as a callback.
 */
#include "skills/framework/skill_templates.h"

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "hero/projectiles/hero_projectile_types.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/cylinder_collider_content.h"
#include "skills/framework/skill_vfx_sprite_fade_out.h"
#include "skills/heroes/shadow_clone_animation_actions.h"

namespace game {

void SkillTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    // The strings are what content refers to, not the class names as such, so renaming a class may
    // leave its string alone, while changing a string breaks templates that use it.
    types.Register<engine::ParticleSystem>("ParticleSystem");
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    types.Register<engine::TrailRenderer>("TrailRenderer");
    RegisterHeroProjectileComponentTypes(types);
    RegisterCylinderColliderContent(types);
    types.Register<SkillVfxSpriteFadeOut>("SkillVfxSpriteFadeOut");
    types.Register<ShadowCloneAnimationActions>("ShadowCloneAnimationActions");
}

std::shared_ptr<engine::TemplateLibrary> SkillTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterComponentTypes);
}

}  // namespace game
