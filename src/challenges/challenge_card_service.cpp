/*
 * Works out what the challenge passes add to a challenge mode. Each query by mode combines the
 * mode's own pass with the pass for all challenges: bonuses and attempts are summed, end times
 * take the later one. A mode without its own pass maps to CardType::None, which contributes 0.
 */
#include "challenges/challenge_card_service.h"

#include <algorithm>

#include "offers/passes/card_base_logic.h"
#include "offers/passes/card_pass_service.h"

namespace game {

CardType ChallengeCardService::GetCardType(ChallengeType type) {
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

std::unique_ptr<ChallengeCardLogic> ChallengeCardService::GetCard(CardType cardType) {
    if (cardType == CardType::None) return nullptr;
    std::unique_ptr<CardBaseLogic> logic = CardPassService::BuildLogic(cardType);
    // Ownership moves only after the cast succeeds; a pass of another kind stays with logic and is
    // freed on return.
    auto* challenge = dynamic_cast<ChallengeCardLogic*>(logic.get());
    if (challenge == nullptr) return nullptr;
    logic.release();
    return std::unique_ptr<ChallengeCardLogic>(challenge);
}

float ChallengeCardService::GetCardDamageBonus(CardType cardType) {
    const std::unique_ptr<ChallengeCardLogic> card = GetCard(cardType);
    // A negative bonus counts as 0, so one pass can't reduce what the other gives.
    return card ? std::max(card->DamageBonus(), 0.0f) : 0.0f;
}

float ChallengeCardService::GetDamageBonus(ChallengeType type) {
    // With 0.2 from the mode's pass and 0.1 from the shared one, the result is 0.3.
    return GetCardDamageBonus(GetCardType(type)) + GetCardDamageBonus(CardType::AllChallengeCard);
}

int32_t ChallengeCardService::GetCardExtraDailyAttempts(CardType cardType) {
    const std::unique_ptr<ChallengeCardLogic> card = GetCard(cardType);
    return card ? std::max(card->ExtraDailyAttempts(), 0) : 0;
}

int32_t ChallengeCardService::GetExtraDailyAttempts(ChallengeType type) {
    return GetCardExtraDailyAttempts(GetCardType(type)) +
           GetCardExtraDailyAttempts(CardType::AllChallengeCard);
}

int64_t ChallengeCardService::GetCardEndTime(CardType cardType) {
    return cardType == CardType::None ? 0 : CardPassService::GetEndTimeSeconds(cardType);
}

int64_t ChallengeCardService::GetCardEndTimeSeconds(ChallengeType type) {
    // With ends at 500 and 800 the answer is 800, when the last of the two runs out.
    return std::max(GetCardEndTime(GetCardType(type)), GetCardEndTime(CardType::AllChallengeCard));
}

}  // namespace game
