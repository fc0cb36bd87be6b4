#include "challenges/challenge_card_service.h"

#include <algorithm>
#include <map>

#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

std::map<CardType, float>& Bonuses() {
    static std::map<CardType, float> bonuses;
    return bonuses;
}

const engine::StaticResetRegistration kChallengeCardServiceReset{"ChallengeCardService",
                                                                 [] { Bonuses().clear(); }};

CardType CardOf(ChallengeType type) {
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

float ActiveBonus(CardType card, int64_t now) {
    if (card == CardType::None || !DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes)
        return 0;
    const int64_t* end = DataManager::PlayerData->CardPassEndTimes->Find(card);
    if (end == nullptr || *end <= now) return 0;
    const auto bonus = Bonuses().find(card);
    return bonus == Bonuses().end() ? 0.0f : std::max(bonus->second, 0.0f);
}

}  // namespace

float ChallengeCardService::GetDamageBonus(ChallengeType type) {
    const int64_t now = TimeService::NowSeconds();
    return ActiveBonus(CardOf(type), now) + ActiveBonus(CardType::AllChallengeCard, now);
}

void ChallengeCardService::SetDamageBonus(CardType card, float bonus) {
    Bonuses()[card] = bonus;
}

void ChallengeCardService::ClearDamageBonuses() {
    Bonuses().clear();
}

}  // namespace game
