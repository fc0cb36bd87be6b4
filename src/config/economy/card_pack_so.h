#pragma once

#include <memory>
#include <vector>

#include "config/economy/card_base_so.h"
#include "config/economy/daily_reward_card.h"
#include "config/lazy_map.h"

namespace game {

struct SpeedCardModel : CardModel, IDailyRewardCard {
    RewardList dailyRewards;

    const RewardList& DailyRewards() const override { return dailyRewards; }
};
struct EnergyCardModel : CardModel {};
struct GemCardModel : CardModel, IDailyRewardCard {
    RewardList dailyRewards;
    RewardList playRewards;

    const RewardList& DailyRewards() const override { return dailyRewards; }
};

// The models share these lists with their card.
class SpeedCardSO : public CardBaseSO {
public:
    RewardList dailyRewards;

protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

class EnergyCardSO : public CardBaseSO {
protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

class GemCardSO : public CardBaseSO {
public:
    RewardList dailyRewards;
    RewardList playRewards;

protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

// The pass cards. The map by card type is built on first read from the non-empty entries; the last wins.
class CardPackSO {
public:
    std::vector<std::shared_ptr<CardBaseSO>> CardList;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("CardList", self.CardList);
    }

    const PositionMap<CardType>& CardDictionary();
    CardBaseSO* GetCard(CardType cardType);
    std::shared_ptr<CardModel> GetCardModel(CardType cardType);
    // The first non-empty card of the list with that category.
    CardBaseSO* GetCardByCategory(IAPCategory category) const;

private:
    PositionMap<CardType> cardDictionary_;
};

}  // namespace game
