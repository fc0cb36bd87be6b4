/*
 * Maps a card kind to a string literal, usable in constant expressions; the returned view stays
 * valid for the whole run.
 */
#pragma once

#include <string_view>

#include "data/records/card_type.h"

namespace game {

// The kind's member name ("GemCard"); "None" for a value without one.
constexpr std::string_view CardTypeName(CardType cardType) {
    switch (cardType) {
        case CardType::EnergyCard:
            return "EnergyCard";
        case CardType::GemCard:
            return "GemCard";
        case CardType::EnergyChallengeCard:
            return "EnergyChallengeCard";
        case CardType::EquipmentChallengeCard:
            return "EquipmentChallengeCard";
        case CardType::AllChallengeCard:
            return "AllChallengeCard";
        case CardType::PetCard:
            return "PetCard";
        case CardType::SpeedCard:
            return "SpeedCard";
        // None and values outside the enum both reach the final return. Having no default label
        // lets compilers warn about a kind left out.
        case CardType::None:
            break;
    }
    return "None";
}

}  // namespace game
