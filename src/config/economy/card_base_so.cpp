#include "config/economy/card_base_so.h"

namespace game {

std::shared_ptr<CardModel> CardBaseSO::GetCardModel() {
    if (!cardModel_) cardModel_ = BuildModel();
    return cardModel_;
}

std::shared_ptr<CardModel> CardBaseSO::BuildModel() const {
    std::shared_ptr<CardModel> model = CreateModel();
    model->cardType = cardType;
    model->category = category;
    model->timeRemaining = static_cast<int64_t>(durationDays) * 86'400;
    model->dayCap = dayCap;
    model->buffs = buffs ? buffs : std::make_shared<RewardList>();
    return model;
}

}  // namespace game
