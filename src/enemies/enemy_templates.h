#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"

namespace game {

// The content side of enemies: the component types their templates name, and the check that every enemy
// template can fight. Main thread, at start-up.
class EnemyTemplates {
public:
    EnemyTemplates() = delete;

    // "BasicEnemy", "BaseAnimalControl", "EnemyAnimator", "EnemyImportedAnimationActions",
    // "CustomCylinderCollider", "ParticleSystem", the family classes (RegisterEnemyFamilyTypes), the unique
    // enemies' types (RegisterUniqueEnemyTypes) and the boss types (BossTemplates::RegisterComponentTypes).
    static void RegisterComponentTypes(engine::ComponentTypes& types);

    // One line per held template whose enemy has no collider: such an enemy is never set up for combat
    // nor registered, so it would stand still and never die. The templates stay loaded.
    static std::vector<std::string> FindTemplatesWithoutCollider(const engine::TemplateLibrary& library);

    // LoadFolder, the boss skills and patterns the files carry (BossSkillContent), then the collider check;
    // every finding is logged and added to the report's errors.
    static engine::TemplateLibrary::LoadReport Load(engine::TemplateLibrary& library,
                                                    const std::filesystem::path& folder);
    // A library of the folder's enemy templates, loaded as Load does.
    static std::shared_ptr<engine::TemplateLibrary> LoadTemplates(const std::filesystem::path& folder);
};

}  // namespace game
