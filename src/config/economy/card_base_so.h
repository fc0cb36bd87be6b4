#pragma once

#include <cstdint>
#include <memory>

#include "core/iap_category.h"
#include "core/reward_item.h"
#include "data/records/card_type.h"

namespace game {

// Run-time state of one pass card.
struct CardModel {
    virtual ~CardModel() = default;

    CardType cardType = CardType::None;
    IAPCategory category = IAPCategory::None;
    int64_t timeRemaining = 0;
    int dayCap = 0;
    RewardList buffs;
};

// Configuration of one pass card.
class CardBaseSO {
public:
    virtual ~CardBaseSO() = default;

    CardType cardType = CardType::None;
    IAPCategory category = IAPCategory::None;
    int durationDays = 30;
    int dayCap = 60;
    RewardList buffs;

    // Built once from this configuration, then kept.
    std::shared_ptr<CardModel> GetCardModel();

protected:
    virtual std::shared_ptr<CardModel> CreateModel() const { return std::make_shared<CardModel>(); }

private:
    std::shared_ptr<CardModel> model_;
};

}  // namespace game
