#pragma once

#include <cstdint>
#include <memory>

#include "core/iap_category.h"
#include "core/reward_item.h"
#include "data/records/card_type.h"

namespace game {

// A reward list that a pass configuration and its model hold together: a change to the configuration's
// list after the model was built is seen through the model.
using SharedRewardList = std::shared_ptr<RewardList>;

// The immutable model of one pass kind, built once from its configuration and shared by every logic and
// view of that kind.
struct CardModel {
    virtual ~CardModel() = default;

    CardType cardType = CardType::None;
    IAPCategory category = IAPCategory::None;
    // The length of one purchase in seconds (durationDays x 86,400), not the time left.
    int64_t timeRemaining = 0;
    // Stack limit in days; below 1 means no limit.
    int dayCap = 0;
    // Lasting buffs while the pass runs (EnergyCap, EnergyDeductTime).
    SharedRewardList buffs = std::make_shared<RewardList>();
};

// Configuration of one pass kind; read-only at run time.
class CardBaseSO {
public:
    virtual ~CardBaseSO() = default;

    CardType cardType = CardType::None;
    IAPCategory category = IAPCategory::None;
    int durationDays = 30;
    int dayCap = 60;
    SharedRewardList buffs = std::make_shared<RewardList>();

    // The model: built on the first read, then the same object for the life of this configuration.
    std::shared_ptr<CardModel> GetCardModel();
    // A new model of this kind's class filled from the fields; buffs shared, not copied.
    std::shared_ptr<CardModel> BuildModel() const;

protected:
    // A fresh model of the class that matches the kind, with the kind's own fields filled.
    virtual std::shared_ptr<CardModel> CreateModel() const { return std::make_shared<CardModel>(); }

private:
    std::shared_ptr<CardModel> cardModel_;
};

}  // namespace game
