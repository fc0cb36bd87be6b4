/*
 * Builds the pass's runtime model; the multiplier is copied, so later configuration edits to it
 * don't reach existing models.
 */
#include "config/pet_card_so.h"

namespace game {

std::shared_ptr<CardModel> PetCardSO::CreateModel() const {
    auto model = std::make_shared<PetCardModel>();
    model->dailyRewards = dailyRewards;
    model->shopRewardMultiplier = shopRewardMultiplier;
    return model;
}

}  // namespace game
