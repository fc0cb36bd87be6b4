/*
 * Builds the library of enemy templates. The component types are registered first because the
 * library takes over the finished type table when it is made. Loading then fills the library from
 * a folder, adds the boss skill content, and checks each enemy for a collider. The check only
 * reports, so a template with a finding can still be looked up.
 */
#include "enemies/enemy_templates.h"

#include "enemies/base_enemy_control.h"
#include "enemies/basic_enemy.h"
#include "enemies/bosses/boss_skill_content.h"
#include "enemies/bosses/boss_templates.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_family_types.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_imported_animation_actions.h"
#include "enemies/unique/unique_enemy_types.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/collision/cylinder_collider_content.h"

namespace game {

void EnemyTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    types.Register<BasicEnemy>("BasicEnemy");
    types.Register<BaseAnimalControl>("BaseAnimalControl");
    types.Register<EnemyAnimator>("EnemyAnimator");
    types.Register<EnemyImportedAnimationActions>("EnemyImportedAnimationActions");
    RegisterCylinderColliderContent(types);
    // Effects, markers and shots carry particle systems.
    types.Register<engine::ParticleSystem>("ParticleSystem");
    // The combat text: its labels and critical icon.
    types.Register<EnemyHealthBar>("EnemyHealthBar");
    types.Register<engine::WorldText>("WorldText");
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    RegisterEnemyFamilyTypes(types);
    RegisterUniqueEnemyTypes(types);
    BossTemplates::RegisterComponentTypes(types);
}

std::vector<std::string> EnemyTemplates::FindTemplatesWithoutCollider(
    const engine::TemplateLibrary& library) {
    std::vector<std::string> findings;
    for (const std::string& name : library.TemplateNames()) {
        const engine::GameObject* root = library.Find(name);
        const BaseEnemyControl* enemy = root != nullptr ? root->GetComponent<BaseEnemyControl>() : nullptr;
        // Templates without an enemy on their root pass without a finding, so effects and shots
        // can share the library with enemies.
        if (enemy == nullptr || enemy->customCollider.Get() != nullptr) continue;
        findings.push_back("enemy template '" + name +
                           "' has no collider (customCollider): it is never set up or registered");
    }
    return findings;
}

engine::TemplateLibrary::LoadReport EnemyTemplates::Load(engine::TemplateLibrary& library,
                                                         const std::filesystem::path& folder) {
    engine::TemplateLibrary::LoadReport report = library.LoadFolder(folder);
    // Runs after the folder load because it works on the library that load has filled, and it
    // continues the same report.
    BossSkillContent::LoadFolder(folder, library, report);
    for (std::string& finding : FindTemplatesWithoutCollider(library)) {
        // Logged before the move below, which leaves the string's content unspecified.
        engine::Log::Error("EnemyTemplates: {}", finding);
        report.errors.push_back(std::move(finding));
    }
    return report;
}

std::shared_ptr<engine::TemplateLibrary> EnemyTemplates::LoadTemplates(const std::filesystem::path& folder) {
    engine::ComponentTypes types;
    RegisterComponentTypes(types);
    auto library = std::make_shared<engine::TemplateLibrary>(std::move(types));
    // The returned report is not kept; collider findings have reached the log by then, and the
    // library is handed back whatever was found.
    Load(*library, folder);
    return library;
}

}  // namespace game
