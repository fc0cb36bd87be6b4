#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/template_library.h"

namespace game {

// The pets' templates (content/PetTemplates): one actor per pet kind and the pets' projectile.
class PetTemplates {
public:
    static std::shared_ptr<engine::TemplateLibrary> Load(const std::filesystem::path& folder);
    // Hands the library to the pets' combat and makes the arena's pet actors from it: a slot wants the pet
    // equipped there while the slot is open and the catalogue exists.
    static void Install(std::shared_ptr<const engine::TemplateLibrary> library);
};

}  // namespace game
