/*
 * Reads one card of a pack from JSON in two steps. The card type picks the class to create and the
 * members read for that class alone, then the members shared by all cards are read through the
 * base pointer.
 */
#include "config/economy/economy_json.h"

#include "config/challenge_card_so.h"
#include "config/pet_card_so.h"

namespace engine::json {

// A card of the class its type names; the other types are plain cards.
void ValueReader<std::shared_ptr<game::CardBaseSO>>::Read(const nlohmann::json& json,
                                                          std::shared_ptr<game::CardBaseSO>& card,
                                                          FieldContext& context) {
    using game::CardType;
    FieldReader<nlohmann::json> fields(json, context);
    // Starts as None, so a plain card results unless the read below sets another type.
    CardType type = CardType::None;
    fields.Member("cardType", type);
    if (type == CardType::SpeedCard) {
        auto speed = std::make_shared<game::SpeedCardSO>();
        // The list is filled in place through its pointer, so a new card must already own one.
        fields.Member("dailyRewards", *speed->dailyRewards);
        card = speed;
    } else if (type == CardType::GemCard) {
        auto gem = std::make_shared<game::GemCardSO>();
        fields.Member("dailyRewards", *gem->dailyRewards);
        fields.Member("playRewards", *gem->playRewards);
        card = gem;
    } else if (type == CardType::PetCard) {
        auto pet = std::make_shared<game::PetCardSO>();
        fields.Member("dailyRewards", *pet->dailyRewards);
        fields.Member("shopRewardMultiplier", pet->shopRewardMultiplier);
        card = pet;
    } else if (type == CardType::EnergyCard) {
        card = std::make_shared<game::EnergyCardSO>();
    } else if (type == CardType::EnergyChallengeCard || type == CardType::EquipmentChallengeCard ||
               type == CardType::AllChallengeCard) {
        // Three card types share this class; challengeType is read as a member of its own, not
        // derived from cardType.
        auto challenge = std::make_shared<game::ChallengeCardSO>();
        fields.Member("challengeType", challenge->challengeType);
        fields.Member("challengeDamageBonus", challenge->challengeDamageBonus);
        fields.Member("challengeExtraDailyAttempts", challenge->challengeExtraDailyAttempts);
        card = challenge;
    } else {
        card = std::make_shared<game::CardBaseSO>();
    }
    // Stored after the branches because only then does card point to the new object; a type
    // without a branch is kept on its plain card.
    card->cardType = type;
    fields.Member("category", card->category);
    fields.Member("durationDays", card->durationDays);
    fields.Member("dayCap", card->dayCap);
    fields.Member("buffs", *card->buffs);
}

}  // namespace engine::json
