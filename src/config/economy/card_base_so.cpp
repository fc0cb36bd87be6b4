#include "config/economy/card_base_so.h"

namespace game {

std::shared_ptr<CardModel> CardBaseSO::GetCardModel() {
    if (model_) return model_;
    model_ = CreateModel();
    model_->cardType = cardType;
    model_->category = category;
    model_->timeRemaining = static_cast<int64_t>(durationDays) * 86'400;
    model_->dayCap = dayCap;
    model_->buffs = buffs;
    return model_;
}

}  // namespace game
