#pragma once

#include <memory>
#include <vector>

#include "config/economy/card_base_so.h"
#include "config/economy/daily_reward_card.h"
#include "config/economy/play_reward_card.h"
#include "config/lazy_map.h"

namespace game {

struct EnergyCardModel : CardModel {};

struct GemCardModel : CardModel, IDailyRewardCard, IPlayRewardCard {
    SharedRewardList dailyRewards = std::make_shared<RewardList>();
    SharedRewardList playRewards = std::make_shared<RewardList>();

    const RewardList& DailyRewards() const override { return *dailyRewards; }
    const RewardList& PlayRewards() const override { return *playRewards; }
};

struct SpeedCardModel : CardModel, IDailyRewardCard {
    SharedRewardList dailyRewards = std::make_shared<RewardList>();

    const RewardList& DailyRewards() const override { return *dailyRewards; }
};

// The models share these lists with their configuration.
class EnergyCardSO : public CardBaseSO {
protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

class GemCardSO : public CardBaseSO {
public:
    SharedRewardList dailyRewards = std::make_shared<RewardList>();
    SharedRewardList playRewards = std::make_shared<RewardList>();

protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

class SpeedCardSO : public CardBaseSO {
public:
    SharedRewardList dailyRewards = std::make_shared<RewardList>();

protected:
    std::shared_ptr<CardModel> CreateModel() const override;
};

// The pass configurations. The map by kind is built on first read from the non-empty entries; a later
// entry of a kind replaces an earlier one.
class CardPackSO {
public:
    std::vector<std::shared_ptr<CardBaseSO>> CardList;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("CardList", self.CardList);
    }

    const PositionMap<CardType>& CardDictionary();
    CardBaseSO* GetCard(CardType cardType);
    // The kind's cached model, or none.
    std::shared_ptr<CardModel> GetCardModel(CardType cardType);
    // The first non-empty entry of the list with that category (not the map: the first wins here).
    CardBaseSO* GetCardByCategory(IAPCategory category) const;

private:
    PositionMap<CardType> cardDictionary_;
};

}  // namespace game
