/*
 * Fills one row of a pet's effect list, skipping any widget that is not linked.
 */
#include "screens/pets/pet_effect_info_view.h"

#include <fmt/format.h>

#include "config/pet_catalogue_records.h"
#include "engine/scene/game_object.h"
#include "pets/pet_presentation.h"

namespace game {

void PetEffectInfoView::Bind(const PetBonusDefinition& bonus, int petLevel) {
    if (levelUnlock) levelUnlock->SetText(fmt::format("{}", bonus.RequiredLevel));
    if (effectText) effectText->SetText(PetPresentation::BonusText(bonus));
    // The required level itself already opens the effect: for RequiredLevel 5 the lock shows at
    // level 4 and is gone at 5.
    if (iconLock) iconLock->SetActive(petLevel < bonus.RequiredLevel);
}

}  // namespace game
