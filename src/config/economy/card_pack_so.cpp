#include "config/economy/card_pack_so.h"

namespace game {

std::shared_ptr<CardModel> EnergyCardSO::CreateModel() const {
    return std::make_shared<EnergyCardModel>();
}

std::shared_ptr<CardModel> GemCardSO::CreateModel() const {
    auto model = std::make_shared<GemCardModel>();
    model->dailyRewards = dailyRewards;
    model->playRewards = playRewards;
    return model;
}

std::shared_ptr<CardModel> SpeedCardSO::CreateModel() const {
    auto model = std::make_shared<SpeedCardModel>();
    model->dailyRewards = dailyRewards;
    return model;
}

const PositionMap<CardType>& CardPackSO::CardDictionary() {
    return BuildOnFirstRead(
        cardDictionary_, CardList, true,
        [](const std::shared_ptr<CardBaseSO>& card) { return card->cardType; },
        [](const std::shared_ptr<CardBaseSO>& card) { return card != nullptr; });
}

CardBaseSO* CardPackSO::GetCard(CardType cardType) {
    const auto* card = EntryAt(CardDictionary(), CardList, cardType);
    return card ? card->get() : nullptr;
}

std::shared_ptr<CardModel> CardPackSO::GetCardModel(CardType cardType) {
    CardBaseSO* card = GetCard(cardType);
    return card ? card->GetCardModel() : nullptr;
}

CardBaseSO* CardPackSO::GetCardByCategory(IAPCategory category) const {
    for (const auto& card : CardList) {
        if (card && card->category == category) return card.get();
    }
    return nullptr;
}

}  // namespace game
