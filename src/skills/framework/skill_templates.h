#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class ComponentTypes;
class TemplateLibrary;
}  // namespace engine

namespace game {

// The content side of skill effects and projectiles: the component types their templates name, and the
// library that skill configurations name their templates from. Main thread, at start-up.
class SkillTemplates {
public:
    SkillTemplates() = delete;

    // The engine's effect parts ("ParticleSystem", "SpriteRenderer", "TrailRenderer", "MeshRenderer"), the
    // hero projectile types with their "CustomCylinderCollider", and the skill effects' own behaviours
    // ("SkillVfxSpriteFadeOut").
    static void RegisterComponentTypes(engine::ComponentTypes& types);
    // Every "*.json" of the folder ("SkillTemplates"); templates that do not fit are logged and left out.
    // Under a host.
    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
};

}  // namespace game
