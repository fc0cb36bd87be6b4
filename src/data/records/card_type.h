/*
 * Gives each card kind a fixed int32_t value, with None as the zero-initialized one.
 */
#pragma once

#include <cstdint>

namespace game {

enum class CardType : int32_t {
    None = 0,
    EnergyCard = 1,
    GemCard = 2,
    EnergyChallengeCard = 3,
    EquipmentChallengeCard = 4,
    AllChallengeCard = 5,
    PetCard = 6,
    SpeedCard = 7,
};

}  // namespace game
