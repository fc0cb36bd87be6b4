#pragma once

#include "engine/content/component_types.h"
#include "pets/combat/base_pet.h"

namespace game {

// The kinds of pet actor. They differ only in their templates' models, animators and values.
class BirdPet final : public BasePet {};
class FoxPet final : public BasePet {};
class FrostCharizardPet final : public BasePet {};
class FrostDragonPet final : public BasePet {};
class HappySlimePet final : public BasePet {};
class KyogrePet final : public BasePet {};
class NoctowlPet final : public BasePet {};
class PetActor final : public BasePet {};
class PhoenixPet final : public BasePet {};
class SquirrelPet final : public BasePet {};
class TurtleCannonPet final : public BasePet {};

// Registers the kinds, the relay and the projectile under their names for the pets' templates.
void RegisterPetComponentTypes(engine::ComponentTypes& types);

}  // namespace game
