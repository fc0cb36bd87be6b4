/*
 * Relays an attack clip's shot event to the pet found at or above this object.
 */
#include "pets/combat/pet_animation_actions.h"

#include "engine/scene/game_object.h"
#include "pets/combat/base_pet.h"

namespace game {

PetAnimationActions::PetAnimationActions() {
    RegisterAnimationEvent(kShotEvent, &PetAnimationActions::OnAttackProjectileAnimationEvent);
}

void PetAnimationActions::Awake() {
    FindOwner();
}

void PetAnimationActions::FindOwner() {
    owner_ = gameObject()->GetComponentInParent<BasePet>(true);
}

void PetAnimationActions::OnAttackProjectileAnimationEvent() {
    // The lookup from Awake is repeated here while no owner is held; without one the event is
    // dropped.
    if (!owner_) FindOwner();
    if (BasePet* owner = owner_.Get()) owner->OnAttackProjectileAnimationEvent();
}

}  // namespace game
