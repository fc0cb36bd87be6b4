#include "offers/passes/card_pass_service.h"

#include "config/config_holder.h"

namespace game {

bool CardPassService::IsSilentRewardPurchase(IAPCategory category) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->CardPackSO) return false;
    const CardBaseSO* card = holder->CardPackSO->GetCardByCategory(category);
    if (card == nullptr) return false;
    switch (card->cardType) {
        case CardType::EnergyChallengeCard:
        case CardType::EquipmentChallengeCard:
        case CardType::AllChallengeCard:
        case CardType::PetCard:
        case CardType::SpeedCard:
            return true;
        default:
            return false;
    }
}

}  // namespace game
