/*
 * Adds the first daily reward to the base card view, provided the card has a logic object.
 */
#include "offers/passes/pet_card_visual.h"

namespace game {

void PetCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    if (logic()) ShowReward(itemDailyReward, FirstDailyReward(), RewardCatalogue());
}

void PetCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    itemDailyReward.Remap(clones);
}

}  // namespace game
