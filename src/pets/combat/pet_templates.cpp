/*
 * Connects the pets' templates to combat and to the arena. Load builds a library whose component
 * names are resolved through RegisterPetComponentTypes, and Install shares it with
 * PetCombatRuntime and gives EnvironmentControl two callbacks, one choosing the pet for a slot and
 * one creating its actor.
 */
#include "pets/combat/pet_templates.h"

#include <utility>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "pets/combat/pet_animation_actions.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/combat/pet_kinds.h"
#include "pets/combat/pet_projectile.h"
#include "pets/pet_system.h"
#include "run/environment_control.h"

namespace game {

// The names are the keys by which template data refers to components, so renaming one breaks
// templates that use it.
void RegisterPetComponentTypes(engine::ComponentTypes& types) {
    types.Register<BirdPet>("BirdPet");
    types.Register<FoxPet>("FoxPet");
    types.Register<FrostCharizardPet>("FrostCharizardPet");
    types.Register<FrostDragonPet>("FrostDragonPet");
    types.Register<HappySlimePet>("HappySlimePet");
    types.Register<KyogrePet>("KyogrePet");
    types.Register<NoctowlPet>("NoctowlPet");
    types.Register<PetActor>("PetActor");
    types.Register<PhoenixPet>("PhoenixPet");
    types.Register<SquirrelPet>("SquirrelPet");
    types.Register<TurtleCannonPet>("TurtleCannonPet");
    types.Register<PetAnimationActions>("PetAnimationActions");
    types.Register<PetProjectile>("PetProjectile");
    types.Register<engine::ParticleSystem>("ParticleSystem");
    types.Register<engine::TrailRenderer>("TrailRenderer");
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
}

std::shared_ptr<engine::TemplateLibrary> PetTemplates::Load(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterPetComponentTypes);
}

void PetTemplates::Install(std::shared_ptr<const engine::TemplateLibrary> library) {
    // Copied here because the library is moved into the callback below; that callback then shares
    // ownership for as long as it is installed.
    PetCombatRuntime::Templates = library;
    EnvironmentControl::PetActors.wantedPetId = [](int slotIndex) {
        // The database and the equipped pet are read at each call, so later changes are seen. Zero
        // means no pet, matching CaptureRun, which skips ids of zero or less.
        return PetSystem::Database() && PetSystem::IsSlotOpen(slotIndex) ? PetSystem::EquippedId(slotIndex)
                                                                         : 0;
    };
    EnvironmentControl::PetActors.createActor =
        [library = std::move(library)](int petId, engine::Transform& slot) -> engine::GameObject* {
        const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
        const PetDefinitionSO* definition = database ? database->GetPet(petId) : nullptr;
        // An unknown pet, an empty template name or a missing library gives no actor instead of an
        // error.
        if (definition == nullptr || definition->ActorTemplate.empty() || !library) return nullptr;
        return library->Instantiate(definition->ActorTemplate, slot.position(), slot.rotation(), &slot);
    };
}

}  // namespace game
