#include "challenges/challenge_card_service.h"

#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_service.h"

namespace game {
namespace {

CardType ChallengeCardOf(ChallengeType type) {
    switch (type) {
        case ChallengeType::Energy:
            return CardType::EnergyChallengeCard;
        case ChallengeType::Equipment:
            return CardType::EquipmentChallengeCard;
        case ChallengeType::Pet:
        case ChallengeType::None:
            break;
    }
    return CardType::None;
}

float DamageBonusOf(CardType cardType) {
    const std::unique_ptr<ChallengeCardLogic> card = ChallengeCardService::GetCard(cardType);
    return card ? card->DamageBonus() : 0.0f;
}

}  // namespace

std::unique_ptr<ChallengeCardLogic> ChallengeCardService::GetCard(CardType cardType) {
    std::unique_ptr<CardBaseLogic> logic = CardPassService::BuildLogic(cardType);
    auto* challenge = dynamic_cast<ChallengeCardLogic*>(logic.get());
    if (challenge == nullptr) return nullptr;
    logic.release();
    return std::unique_ptr<ChallengeCardLogic>(challenge);
}

float ChallengeCardService::GetDamageBonus(ChallengeType type) {
    const CardType own = ChallengeCardOf(type);
    return (own == CardType::None ? 0.0f : DamageBonusOf(own)) + DamageBonusOf(CardType::AllChallengeCard);
}

}  // namespace game
