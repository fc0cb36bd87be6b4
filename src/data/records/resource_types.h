/*
 * Numbers the balance kinds explicitly over a 32-bit integer, so reordering the names leaves their
 * values unchanged.
 */
#pragma once

#include <cstdint>

namespace game {

// The player's balances.
enum class ResourceTypes : int32_t {
    Gold = 0,
    Gem = 1,
    Ruby = 2,
    Sun = 3,
    Diamond = 4,
    Key = 5,
    Egg = 6,
    Food = 7,
    FortuneEquipmentToken = 8,
    FortunePetToken = 9,
    FortuneSpinToken = 10,
};

}  // namespace game
