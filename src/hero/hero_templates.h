#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class ComponentTypes;
class TemplateLibrary;
}  // namespace engine

namespace game {

// The content side of heroes: the component types their object templates name. Main thread, at start-up.
class HeroTemplates {
public:
    HeroTemplates() = delete;

    // "PlayerControl", "PlayerGameplayStats", "PlayerAnimator", "EquipmentVisualResolver",
    // "CustomCylinderCollider", and the weapon side's refs, relays and weapon holder.
    static void RegisterComponentTypes(engine::ComponentTypes& types);
    // The hero templates of a content folder ("HeroTemplates"); templates that do not fit are logged and
    // left out. Main thread, under a host.
    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
};

}  // namespace game
